#pragma once
// Component headers declare Describe(ClassBuilder<T>&) against this alone; only their .cpp files
// need the builder itself (and the JSON library behind it).
namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine
