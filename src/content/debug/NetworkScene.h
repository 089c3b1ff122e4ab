#pragma once

class Scene;

// The "Network" debug scene: the server client with its debug keys (NetworkExample: A sign-in,
// B registration, P the room list and the rest), the data tables they take their test records
// from, and a page naming the keys and the server they go to. The answers go to the log (the
// console of the debug tools shows it).
inline constexpr const char* kNetworkSceneName = "Network";

void BuildNetworkScene(Scene& scene);
