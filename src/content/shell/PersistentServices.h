#pragma once

class Scene;

// Seconds a player waits for the timed free bonus (sized with the economy figures of
// `slot-payout --economy assets/economy/shipped.json`).
inline constexpr int kFreeBonusWaitSeconds = 1800;

// Adds the objects that live for the whole run to a scene being built: the server client and the
// game manager. Every scene of the game brings them, so whichever scene the game starts in has
// them; in every later scene they find the first ones alive and remove themselves.
void AddPersistentServices(Scene& scene);
