#pragma once

// The pause between two moments of a stage decoration (Skull, GameCharacter): a whole number of
// seconds from 5 to 29, each as likely, from the engine's random source.
int DrawAmbientWait();
