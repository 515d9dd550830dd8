// The page in a real browser: Debian's Chromium, headless, driven by puppeteer-core. Serves the
// built page from 127.0.0.1, plays it through real pointer events (mouse and touch), reloads it,
// closes it mid-session, opens a second tab, runs the page's runner, takes screenshots and prints
// the page's figures. Exits 0 when every check held.
// Usage: node web/test/page-test.mjs PAGE_DIR [OUT_DIR]   (HC_CHROMIUM: the browser to use)
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const pageDir = path.resolve(process.argv[2] || path.join(here, "../../build-web/page"));
const outDir = path.resolve(process.argv[3] || path.join(pageDir, "../test-shots"));
fs.mkdirSync(outDir, { recursive: true });

let passed = 0, failed = 0;
function check(ok, what, detail = "") {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ": " + detail : ""}`);
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function findChromium() {
  if (process.env.HC_CHROMIUM) return process.env.HC_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error("no Chromium on PATH (set HC_CHROMIUM)");
}

function startServer() {
  const server = spawn("/usr/bin/python3", [path.join(here, "../serve.py"), "--port", "0",
    "--also", "/tests=" + path.join(here, "scripts"), pageDir], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    server.stdout.on("data", (d) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(d.toString());
      if (m) resolve({ server, base: `http://127.0.0.1:${m[1]}/` });
    });
    server.on("exit", (code) => reject(new Error("the server ended: " + code)));
  });
}

async function waitFor(page, fn, arg, what, ms = 30000) {
  const until = Date.now() + ms;
  for (;;) {
    const value = await page.evaluate(fn, arg).catch(() => null);
    if (value) return value;
    if (Date.now() > until) throw new Error("timed out waiting for " + what);
    await sleep(100);
  }
}

const state = (page) => page.evaluate(() => JSON.parse(UTF8ToString(Module._hc_state())));
const savedRecord = (page) => page.evaluate(() => UTF8ToString(Module._hc_save()));
const gameRunning = (page) => page.evaluate(() => !!(window.Module && Module.calledRun && Module._hc_frame_count() > 0));
const mainViewShown = (page) =>
  waitFor(page, () => window.Module && Module.calledRun && Module._hc_frame_count() > 0 &&
    JSON.parse(UTF8ToString(Module._hc_state())).forms.includes("Main_View"), null, "the main view", 60000);
const heroes = (s) => s.field.filter((level) => level !== 0).length;
const bought = (s) => s.stats.nRolesBought;

// The CSS point of a control's centre (the game reports its screen pixels).
async function controlPoint(page, control) {
  return page.evaluate((control) => {
    const r = JSON.parse(Module.ccall("hc_control_center", "string", ["string"], [control]));
    if (r.error) return r;
    const box = Module.canvas.getBoundingClientRect();
    return { x: box.left + (r.x * box.width) / r.width, y: box.top + (r.y * box.height) / r.height };
  }, control);
}
async function tap(page, control, how = "mouse") {
  const at = await controlPoint(page, control);
  if (at.error) throw new Error(`${control}: ${at.error}`);
  if (how === "touch") await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y, { delay: 60 });
}

// Dialogs open by themselves over the main view (the role card of a new level when two heroes
// merge into it, the offline earnings on return): the back key closes them, as a player's would.
async function closeRoleCards(page) {
  for (let i = 0; i < 6; i++) {
    const forms = (await state(page)).forms.filter((f) => f !== "Main_View" && f !== "Main_Value");
    if (!forms.length) return;
    await page.keyboard.press("Escape");
    await sleep(700);
  }
}

async function framesPerSecond(page, seconds) {
  const first = await page.evaluate(() => [Module._hc_frame_count(), performance.now()]);
  await sleep(seconds * 1000);
  const last = await page.evaluate(() => [Module._hc_frame_count(), performance.now()]);
  return ((last[0] - first[0]) * 1000) / (last[1] - first[1]);
}

async function shot(page, name) {
  const file = path.join(outDir, name);
  await page.screenshot({ path: file });
  console.log("screenshot " + file);
}

function downloadBytes() {
  let total = 0;
  const parts = [];
  for (const name of ["herocircle.wasm", "herocircle.js", "herocircle.data", "page.js", "herocircle.html"]) {
    const bytes = zlib.gzipSync(fs.readFileSync(path.join(pageDir, name)), { level: 6 }).length;
    total += bytes;
    parts.push(`${name} ${(bytes / 1048576).toFixed(2)} MiB`);
  }
  return { total, parts };
}

const isRoot = process.getuid?.() === 0;
const { server, base } = await startServer();
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "herocircle-chromium-"));
const browser = await puppeteer.launch({
  executablePath: findChromium(),
  headless: true,
  userDataDir: profile,
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
    "--ignore-gpu-blocklist", ...(isRoot ? ["--no-sandbox"] : [])],
  defaultViewport: { width: 420, height: 720 },
});
const figures = {};
const records = [];
const messages = [];
function watch(page, name) {
  page.on("console", (m) => {
    const text = m.text();
    messages.push({ page: name, text });
    if (m.type() === "log") records.push({ page: name, text });
    if (process.env.HC_WEB_TEST_LOG || /^page: |expect failed|^script: /.test(text)) console.log(`  [${name}] ${text}`);
  });
  page.on("pageerror", (e) => console.log(`  [${name}] page error: ${e.message}`));
}

try {
  // A new player, cold: nothing of the page is in the browser's cache yet.
  const a = await browser.newPage();
  watch(a, "a");
  await a.goto(base + "herocircle.html?script=tests/no-tutorial.txt");
  await mainViewShown(a);
  figures.firstFrameColdMs = Math.round(await a.evaluate(() => Module.hcFirstFrameAt));
  // The shop takes taps once the start-up has settled (the desktop scenarios wait 2.6 s).
  await sleep(2600);
  await shot(a, "main-view.png");

  // The shop's buy button through a real mouse click: a hero more, gold less, and the save
  // reaches the browser's storage soon after.
  const before = await state(a);
  const persistsBefore = await a.evaluate(() => Module.hcPersists || 0);
  await tap(a, "Main_View/Content/1/Btn_Buy");
  const after1 = await waitFor(a, (n) => {
    const s = JSON.parse(UTF8ToString(Module._hc_state()));
    return s.stats.nRolesBought > n ? s : null;
  }, bought(before), "the bought hero");
  check(heroes(after1) === heroes(before) + 1 && BigInt(after1.gold) < BigInt(before.gold),
    "the buy button buys a hero", `${heroes(before)} -> ${heroes(after1)} heroes, gold ${before.gold} -> ${after1.gold}`);
  await waitFor(a, (n) => (Module.hcPersists || 0) > n, persistsBefore, "the save after the tap");
  const persist = await a.evaluate(() => Module.hcLastPersist);
  check(!persist.error && persist.how === "store", "the save is persisted", persist.error || persist.how);
  figures.persistMs = +(persist.done - persist.asked).toFixed(1);
  figures.saveMs = await a.evaluate(() => Module.hcLastSaveMs);

  // The map through a touch.
  await tap(a, "Main_View/Btn_Map", "touch");
  await waitFor(a, () => JSON.parse(UTF8ToString(Module._hc_state())).forms.includes("Main_Map"), null, "the map");
  check(true, "a touch opens the map");
  await sleep(1000);
  await shot(a, "map.png");
  await tap(a, "Main_Map/Btn_Close");
  await waitFor(a, () => !JSON.parse(UTF8ToString(Module._hc_state())).forms.includes("Main_Map"), null,
    "the map's close button");
  await sleep(1000);

  figures.idleFps = +(await framesPerSecond(a, 4)).toFixed(1);

  // The settings, and the save's export to the page's clipboard.
  await closeRoleCards(a);
  await tap(a, "Main_View/Btn_Setting");
  await waitFor(a, () => JSON.parse(UTF8ToString(Module._hc_state())).forms.includes("Main_Setting"), null,
    "the settings");
  await sleep(800);
  await tap(a, "Main_Setting/Btn_Export");
  await sleep(500);
  const exported = await a.evaluate(() => Module.hcClipboardGet());
  check(exported.length > 20, "the settings' export gives the save as text", `${exported.length} characters`);
  await shot(a, "settings.png");
  // The import reads the page's clipboard, which a paste into the page fills.
  messages.length = 0;
  await a.evaluate((text) => {
    const data = new DataTransfer();
    data.setData("text/plain", text);
    document.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true }));
  }, exported);
  await tap(a, "Main_Setting/Btn_Import");
  await waitFor(a, () => !JSON.parse(UTF8ToString(Module._hc_state())).forms.includes("Main_Setting"), null,
    "the import closing the settings", 10000).catch(() => {});
  check(messages.some((x) => x.page === "a" && x.text.includes("a save was imported")),
    "a pasted save line is imported from the settings");
  await sleep(1500);
  await closeRoleCards(a);
  await tap(a, "Main_View/Btn_Setting");
  await waitFor(a, () => JSON.parse(UTF8ToString(Module._hc_state())).forms.includes("Main_Setting"), null,
    "the settings again");
  await sleep(800);
  // The back key (Esc) closes the dialog on top.
  await a.keyboard.press("Escape");
  await waitFor(a, () => !JSON.parse(UTF8ToString(Module._hc_state())).forms.includes("Main_Setting"), null,
    "the back key closing the settings", 10000).then(() => check(true, "the back key (Escape) closes the settings"),
    (e) => check(false, "the back key (Escape) closes the settings", e.message));
  await sleep(500);

  // A second tab is refused and writes nothing.
  const b = await browser.newPage();
  watch(b, "b");
  await b.goto(base + "herocircle.html");
  await waitFor(b, () => document.getElementById("message").textContent.includes("另一个标签页"), null,
    "the second tab's refusal", 20000);
  await sleep(1000);
  check(!(await gameRunning(b)), "a second tab is told the game is open elsewhere and does not start");
  await shot(b, "second-tab.png");
  await b.close();

  // A reload keeps what was bought: the page goes to the background (it saves, no frames run),
  // then comes back as a reload.
  await a.bringToFront();
  await closeRoleCards(a);
  const hidePersists = await a.evaluate(() => Module.hcPersists || 0);
  await a.evaluate(() => Module._hc_visibility(1));
  await waitFor(a, (n) => (Module.hcPersists || 0) > n, hidePersists, "the background's save");
  const left = await state(a);
  const record = JSON.parse(await savedRecord(a));
  check(String(record.Gold) === String(left.gold), "the background saves the gold shown", `${record.Gold} / ${left.gold}`);
  await a.reload();
  await mainViewShown(a);
  figures.firstFrameWarmMs = Math.round(await a.evaluate(() => Module.hcFirstFrameAt));
  const back = await state(a);
  // (The field may drop a new hero of level 1 on return; every saved one stands where it stood.)
  check(left.field.every((level, slot) => level === 0 || back.field[slot] === level) && bought(back) === bought(left),
    "a reload finds the same heroes", `${JSON.stringify(left.field)} -> ${JSON.stringify(back.field)}`);
  check(BigInt(back.gold) >= BigInt(left.gold) && BigInt(back.gold) <= BigInt(left.gold) + 100n,
    "a reload finds the same gold", `${left.gold} -> ${back.gold}`);

  // A tab closed mid-session keeps what its last save held.
  await sleep(1500);
  await closeRoleCards(a);
  await tap(a, "Main_View/Content/1/Btn_Buy");
  await waitFor(a, (n) => JSON.parse(UTF8ToString(Module._hc_state())).stats.nRolesBought > n, bought(back),
    "the second bought hero");
  // The save after the tap, as it reached the storage: the heroes on the field and the shop's
  // prices (each purchase raises the next price).
  const persists = await a.evaluate(() => Module.hcPersists || 0);
  await waitFor(a, (n) => (Module.hcPersists || 0) > n, persists - 1, "its save");
  await sleep(300);
  const held = JSON.parse(await savedRecord(a));
  await a.close({ runBeforeUnload: false });
  const c = await browser.newPage();
  watch(c, "c");
  await c.goto(base + "herocircle.html?persist=full");
  await mainViewShown(c);
  const reopened = await state(c);
  const reopenedRecord = JSON.parse(await savedRecord(c));
  check(JSON.stringify(reopenedRecord.dicRoleClick) === JSON.stringify(held.dicRoleClick) &&
    held.listExistRole.every((level, slot) => level === 0 || reopened.field[slot] === level),
    "a tab closed mid-session keeps its last save",
    `prices ${JSON.stringify(held.dicRoleClick)} -> ${JSON.stringify(reopenedRecord.dicRoleClick)}`);

  // The plain copy of the whole folder, forced, keeps a purchase over a reload too.
  await sleep(1500);
  await closeRoleCards(c);
  const plainBefore = JSON.parse(await savedRecord(c)).dicRoleClick;
  const plainPersists = await c.evaluate(() => Module.hcPersists || 0);
  await tap(c, "Main_View/Content/1/Btn_Buy");
  await waitFor(c, (n) => (Module.hcPersists || 0) > n, plainPersists, "the plain copy");
  const plain = await c.evaluate(() => Module.hcLastPersist);
  check(plain.how === "folder" && !plain.error, "?persist=full copies the whole folder", plain.how);
  figures.persistFolderMs = +(plain.done - plain.asked).toFixed(1);
  const plainAfter = JSON.parse(await savedRecord(c)).dicRoleClick;
  await c.goto(base + "herocircle.html");
  await mainViewShown(c);
  const plainReloaded = JSON.parse(await savedRecord(c)).dicRoleClick;
  check(JSON.stringify(plainAfter) !== JSON.stringify(plainBefore) &&
    JSON.stringify(plainReloaded) === JSON.stringify(plainAfter),
    "the plain copy keeps the purchase over a reload",
    `${JSON.stringify(plainBefore)} -> ${JSON.stringify(plainAfter)} -> ${JSON.stringify(plainReloaded)}`);
  await c.close();

  // Coming back an hour after the last save (the script moves the page's clock on): the
  // offline earnings.
  records.length = 0;
  const o = await browser.newPage();
  watch(o, "o");
  await o.goto(base + "herocircle.html?script=tests/offline.txt");
  const offlineUntil = Date.now() + 60000;
  while (!records.some((x) => x.page === "o" && x.text.startsWith("script: exit")) && Date.now() < offlineUntil)
    await sleep(200);
  check(records.some((x) => x.page === "o" && x.text === "script: exit 0"), "coming back an hour later offers the offline earnings");
  await shot(o, "offline.png");
  await o.close();

  // The runner in the page: records are console messages, in the order asked.
  records.length = 0;
  const r = await browser.newPage();
  watch(r, "r");
  await r.goto(base + "herocircle.html?fresh=1&script=tests/runner.txt");
  await waitFor(r, () => true, null, "", 1000);
  const until = Date.now() + 60000;
  while (!records.some((x) => x.page === "r" && x.text.startsWith("script: exit")) && Date.now() < until) await sleep(200);
  const mine = records.filter((x) => x.page === "r").map((x) => x.text);
  const stateLine = mine.find((t) => t.startsWith("state: "));
  check(!!stateLine && JSON.parse(stateLine.slice(7)).field.filter((l) => l !== 0).length >= 2,
    "the page's runner prints the state as one console message");
  check(mine.some((t) => t.startsWith("save: {") && JSON.parse(t.slice(6)).bGuideFinish === true),
    "the page's runner prints the save record after the background's save");
  check(mine.some((t) => t === "screenshot: runner.png"), "the page's runner asks for its screenshot");
  check(mine.some((t) => t.startsWith("expect failed at line 15: state is ")) && mine.includes("script: exit 1"),
    "a failed expect is one message and ends the script with 1");
  await r.close();

  // The largest battle, for the frame rate while it is fought.
  const f = await browser.newPage();
  watch(f, "f");
  await f.goto(base + "herocircle.html?fresh=1&script=tests/largest-battle.txt");
  await waitFor(f, () => window.Module && Module.calledRun &&
    JSON.parse(UTF8ToString(Module._hc_state())).battle.phase === "Fighting", null, "the largest battle", 90000);
  await sleep(500);
  figures.battleFps = +(await framesPerSecond(f, 4)).toFixed(1);
  await shot(f, "battle.png");
  await f.close();

  // Without Web Locks (forced): the tab that plays answers on a BroadcastChannel, and a second
  // tab is refused all the same.
  const x = await browser.newPage();
  watch(x, "x");
  await x.goto(base + "herocircle.html?lock=channel");
  await mainViewShown(x);
  const y = await browser.newPage();
  watch(y, "y");
  await y.goto(base + "herocircle.html?lock=channel");
  await waitFor(y, () => document.getElementById("message").textContent.includes("另一个标签页"), null,
    "the refusal without Web Locks", 20000).then(() => check(true, "without Web Locks a second tab is refused too"),
    (e) => check(false, "without Web Locks a second tab is refused too", e.message));
  await y.close();
  await x.close();

  const download = downloadBytes();
  figures.downloadMiB = +(download.total / 1048576).toFixed(2);
  console.log("download, gzip as a static host serves it: " + download.parts.join(", "));
  console.log("figures: " + JSON.stringify(figures));
  check(figures.downloadMiB < 15, "the download is under 15 MB", `${figures.downloadMiB} MiB`);
} catch (e) {
  check(false, "the page test ran through", e.stack || String(e));
  for (const open of await browser.pages().catch(() => []))
    console.log("  state: " + (await open.evaluate(() => window.Module && Module.calledRun ? UTF8ToString(Module._hc_state()).slice(0, 600) : location.href).catch(() => "")));
  // What each tab showed when it stopped, to look at.
  let n = 0;
  for (const open of await browser.pages().catch(() => [])) await shot(open, `failure-${++n}.png`).catch(() => {});
} finally {
  await browser.close().catch(() => {});
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
