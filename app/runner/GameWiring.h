#pragma once
// The composition root: registers every component type with the registry and fills the
// bootstrap's hooks (game::GameServices) with the subsystems that exist, and adds their
// per-frame steps to the host. The only place that knows every subsystem.
namespace app {

class GameHost;

void RegisterAllComponents();
void WireGame(GameHost& host);

}  // namespace app
