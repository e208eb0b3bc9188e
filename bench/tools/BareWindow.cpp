// A bare SDL2 window to measure the game's window against: the same size, the software renderer
// presenting through shared memory, and the same frame cap, drawing nothing but a clear.
// usage: zorvik_bare_window [WxH] [fps]; closes on the window's close button or SIGTERM.
#include <SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
  int w = 540, h = 960, fps = 60;
  if (argc > 1) std::sscanf(argv[1], "%dx%d", &w, &h);
  if (argc > 2) std::sscanf(argv[2], "%d", &fps);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  const double period = 1.0 / fps, freq = double(SDL_GetPerformanceFrequency());
  for (bool running = true; running;) {
    Uint64 start = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) running = false;
    SDL_SetRenderDrawColor(renderer, 40, 52, 72, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    double took = double(SDL_GetPerformanceCounter() - start) / freq;
    if (took < period) SDL_Delay(Uint32((period - took) * 1000));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
