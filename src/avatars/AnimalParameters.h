#pragma once

class Animator;

// Declares on `animator` every parameter the animal controllers write, each with its kind:
// what the animal's animation controller lists.
void DeclareAnimalParameters(Animator& animator);
