#pragma once
// Script commands and state members of the advert service and its simulated network:
//   ad MODE [WATCH_S]   how the simulated network answers from now on (complete, close-early,
//                       fail, no-fill, manual) and how long an advert plays; lines before the
//                       first `wait` apply to the start-up preloads
// dump-state gains `ads`: per advert type "none", "loading" or "loaded", and `showing` (the type
// on screen, or "").
namespace app {

class GameHost;
class ScriptRunner;

void AddAdScriptCommands(ScriptRunner& runner, GameHost& host);
// The `ads` member of the state report.
void AddAdStateProvider();

}  // namespace app
