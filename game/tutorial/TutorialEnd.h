#pragma once
// How the tutorial ends, whichever way it ends (the plane destroyed, or the boss): the dialog
// switches set back for the stage scenes, the completion stored, then the intro comic.
namespace TutorialEnd {
constexpr const char* kComicScene = "ComicScene";

void CloseCurtain();  // "LoadingArrival2New" on the loading curtain, with the door sound
void LoadComic();
}  // namespace TutorialEnd
