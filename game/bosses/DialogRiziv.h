#pragma once
// The panda's side of the boss dialog. For now only the flag that lets the regular boss be called;
// the tutorial holds it false while its own boss talks.
class DialogRiziv {
 public:
  static inline bool noTutorial = true;

  static void ResetStatics() { noTutorial = true; }
};
