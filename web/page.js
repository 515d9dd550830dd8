// The page around the game: its size, the save folder in the browser's storage (IndexedDB), the
// save's lock against a second tab, the page's clipboard and the runner script. herocircle.js
// (the game) reads `Module` when it loads; everything here is ready before its main runs.
"use strict";
(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById("canvas");
  const message = document.getElementById("message");
  const offer = document.getElementById("offer");
  const saveDir = "/save";
  const lockName = "herocircle-save";

  // Portrait 375 x 667 on a large screen; a phone's whole screen (or a narrow window) is filled.
  function viewSize() {
    const w = window.innerWidth, h = window.innerHeight;
    if (w <= 500 || h <= 700 || matchMedia("(pointer: coarse)").matches) return [w, h];
    return [375, 667];
  }
  function applySize() {
    const [w, h] = viewSize();
    canvas.style.width = w + "px";
    canvas.style.height = h + "px";
    return [w, h];
  }
  const size = applySize();

  // The page's own words, in the browser's language as a new player's game is (Chinese or
  // English). What it says before the save is read stays in both, since the player's own choice
  // is not known yet.
  const words = (navigator.language || "").toLowerCase().startsWith("zh")
    ? { loading: "正在加载…", saveFile: "保存存档文件", openFile: "从文件导入",
        fileRead: "存档文件已读入：请在设置中再点一次“导入存档”" }
    : { loading: "Loading…", saveFile: "Save to a file", openFile: "Open a file",
        fileRead: "The save file is read: press “Import save” in the settings once more" };
  document.getElementById("offer-save").textContent = words.saveFile;
  document.getElementById("offer-open").textContent = words.openFile;

  function show(text) {
    message.textContent = text;
    message.classList.toggle("hidden", !text);
  }
  if (message.textContent) show(words.loading);

  // The save's lock: one tab of the game writes the save. A second tab waits a moment (a reload's
  // old page may still be letting go) and is then told the game is open elsewhere.
  function takeLock() {
    // ?lock=channel: the way without Web Locks, for the browsers that lack them (and its test).
    if (navigator.locks && params.get("lock") !== "channel") {
      return new Promise((resolve) => {
        let tries = 0;
        const attempt = () =>
          navigator.locks.request(lockName, { ifAvailable: true }, (lock) => {
            if (!lock) {
              if (++tries < 6) setTimeout(attempt, 250);
              else resolve(false);
              return undefined;
            }
            resolve(true);
            return new Promise(() => {}); // held until the page goes
          });
        attempt();
      });
    }
    // Without Web Locks: a channel on which the tab that plays answers those that ask.
    return new Promise((resolve) => {
      const channel = new BroadcastChannel(lockName);
      let answered = false;
      channel.onmessage = (e) => { if (e.data === "here") answered = true; };
      channel.postMessage("who");
      setTimeout(() => {
        if (answered) return resolve(false);
        channel.onmessage = (e) => { if (e.data === "who") channel.postMessage("here"); };
        resolve(true);
      }, 400);
    });
  }

  // After every write of the store, the store file goes to IndexedDB in one transaction of its
  // own (in the entries of emscripten's IDBFS, which reads them back at the next start); the whole
  // folder (the analytics log, the sprite cache) follows a moment later and when the page is
  // hidden. A store copy that fails, or ?persist=full, copies the whole folder instead: the plain
  // way, slower by the folder's size. A copy asked for while one runs is made once that one is
  // done, so the last write always reaches the storage.
  const storeFile = saveDir + "/prefs.sqlite";
  const fastPersist = params.get("persist") !== "full";
  function copyStoreFile(done) {
    IDBFS.getDB(saveDir, (err, db) => {
      if (err) return done(err);
      let failed = null;
      const tx = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
      const store = tx.objectStore(IDBFS.DB_STORE_NAME);
      tx.oncomplete = () => done(failed);
      tx.onabort = () => done(failed || tx.error || new Error("the copy was aborted"));
      IDBFS.loadLocalEntry(storeFile, (e, entry) => {
        if (e) { failed = e; tx.abort(); return; }
        IDBFS.storeRemoteEntry(store, storeFile, entry, (e2) => { if (e2) failed = e2; });
      });
      // The journal is gone once a write is committed; no old one may be read back at a start.
      store.delete(storeFile + "-journal");
    });
  }
  function copyFolder(done) { FS.syncfs(false, done); }

  let persisting = false, persistAgain = false, folderTimer = 0, persistWarned = false;
  function persist() {
    if (persisting) { persistAgain = true; return; }
    persisting = true;
    const asked = performance.now();
    const finished = (err, how) => {
      persisting = false;
      Module.hcLastPersist = { asked: asked, done: performance.now(), how: how, error: err ? String(err) : "" };
      Module.hcPersists = (Module.hcPersists || 0) + 1;
      if (err) {
        console.warn("page: the browser's storage did not take the save: " + err);
        if (!persistWarned) {
          // Told once, as the desktop tells a failed save; the next write tries again.
          persistWarned = true;
          show("存档无法写入浏览器存储（下次保存时重试）\nThe browser's storage did not take the save; the next save tries again.");
          setTimeout(() => show(""), 6000);
        }
      }
      if (persistAgain) { persistAgain = false; persist(); }
    };
    if (!fastPersist) return copyFolder((err) => finished(err, "folder"));
    copyStoreFile((err) => {
      if (!err) {
        clearTimeout(folderTimer);
        folderTimer = setTimeout(() => copyFolder(() => {}), 2000);
        return finished(null, "store");
      }
      console.warn("page: copying the store alone failed (" + err + "); copying the whole folder");
      copyFolder((err2) => finished(err2, "folder"));
    });
  }

  // The page's clipboard (see web/src/Clipboard.cpp).
  let clipboardText = "";
  let offerTimer = 0;
  function offerButtons() {
    offer.classList.add("shown");
    clearTimeout(offerTimer);
    offerTimer = setTimeout(() => offer.classList.remove("shown"), 15000);
  }
  document.addEventListener("paste", (e) => { clipboardText = e.clipboardData.getData("text") || clipboardText; });
  document.getElementById("offer-save").addEventListener("click", () => {
    const stamp = new Date().toISOString().replace(/[-:]/g, "").replace("T", "-").slice(0, 15);
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([clipboardText + "\n"], { type: "text/plain" }));
    link.download = "save-export-" + stamp + ".txt";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });
  const picker = document.getElementById("offer-file");
  document.getElementById("offer-open").addEventListener("click", () => picker.click());
  picker.addEventListener("change", () => {
    const file = picker.files[0];
    if (!file) return;
    file.text().then((text) => {
      clipboardText = text.trim();
      show(words.fileRead);
      setTimeout(() => show(""), 4000);
    });
    picker.value = "";
  });

  const args = ["--size", size[0] + "x" + size[1]];
  if (params.get("fresh") === "1") args.push("--fresh");
  const script = params.get("script");
  if (script) args.push("--script", "/page-script.txt");

  const Module = {
    canvas: canvas,
    arguments: args,
    // One console message a line: the runner's records read as the desktop's stdout lines.
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    hcSaveLockHeld: false,
    hcFirstFrameAt: 0,
    hcPersist: persist,
    hcShowProblem: (text) => show(text),
    hcClipboardSet: (text) => {
      clipboardText = text;
      if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(() => {});
      offerButtons();
    },
    hcClipboardGet: () => {
      if (!clipboardText) offerButtons();
      return clipboardText;
    },
    preRun: [function () {
      FS.mkdir(saveDir);
      FS.mount(IDBFS, {}, saveDir);
      addRunDependency("hc-page");
      const scriptText = script
        ? fetch(script, { cache: "no-store" }).then((r) => {
            if (!r.ok) throw new Error("cannot fetch the script " + script + ": " + r.status);
            return r.text();
          })
        : Promise.resolve("");
      takeLock().then((held) => {
        if (!held) {
          show("Hero Circle 已在另一个标签页中打开。\nHero Circle is open in another tab: play there, or close it and reload this one.");
          console.log("page: refused, the game is open in another tab");
          return; // never starts: this tab writes nothing
        }
        Module.hcSaveLockHeld = true;
        FS.syncfs(true, (err) => {
          if (err) {
            // Started without it, the game would take the player for a new one and its first
            // save would replace what the storage holds: it does not start.
            console.warn("page: the stored save could not be read: " + err);
            show("存档无法从浏览器存储中读取，游戏没有启动，存档未被改动。\nThe save could not be read from the browser's storage; the game did not start and the save is untouched.\n(" + err + ")");
            return;
          }
          scriptText.then((text) => {
            if (script) FS.writeFile("/page-script.txt", text);
            removeRunDependency("hc-page");
          }, (e) => { console.log("script: exit 2"); show(String(e)); });
        });
      });
    }],
    onRuntimeInitialized: () => {
      show("");
      const started = performance.now();
      (function firstFrame() {
        if (Module._hc_frame_count() > 0) {
          Module.hcFirstFrameAt = performance.now();
          console.log("page: first frame " + Math.round(Module.hcFirstFrameAt) + " ms after navigation");
        } else if (performance.now() - started < 60000) {
          requestAnimationFrame(firstFrame);
        }
      })();
    },
  };
  window.Module = Module;

  // The page's visibility is the app's background and foreground; leaving the page is one too.
  const visibility = (hidden) => {
    if (!Module.calledRun || !Module._hc_visibility) return;
    Module._hc_visibility(hidden ? 1 : 0);
    if (hidden) copyFolder(() => {});
  };
  document.addEventListener("visibilitychange", () => visibility(document.hidden));
  window.addEventListener("pagehide", () => visibility(true));
  window.addEventListener("pageshow", (e) => { if (e.persisted) visibility(false); });
  window.addEventListener("resize", () => {
    const [w, h] = applySize();
    if (Module.calledRun && Module._hc_resize) Module._hc_resize(w, h);
  });
  // Browsers start sound only after a gesture: the first tap wakes the mixer's audio context.
  const wake = () => {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  };
  ["pointerdown", "keydown", "touchend"].forEach((type) => document.addEventListener(type, wake, { capture: true }));
  canvas.addEventListener("pointerdown", () => canvas.focus());
})();
