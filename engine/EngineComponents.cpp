/*
 * Ties the engine's component classes to the type names under which content files ask for them.
 * Each Register call pairs a C++ class with a string, and between these calls two reset functions
 * are handed to AppStatics and two services are installed. A new engine component needs its own
 * line here.
 */
#include "engine/EngineComponents.h"

#include "engine/ComponentTypes.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/BoxCollider.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Visibility.h"
#include "engine/ui/ButtonTaps.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterEngineComponents() {
  // One line per engine component class, grouped by service.
  ComponentTypes::Register<AudioSource>("AudioSource");
  // The string is given separately from the class, so a class renamed in C++ can keep the name
  // that content files already use.
  ComponentTypes::Register<Camera>("Camera");
  ComponentTypes::Register<BoxCollider>("BoxCollider");
  // Screen and Input get no component name here. Their reset functions are passed by address and
  // not called at this point.
  AppStatics::Add(&Screen::Reset);
  AppStatics::Add(&Input::ResetStatics);
  ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
  ComponentTypes::Register<LineRenderer>("LineRenderer");
  ComponentTypes::Register<ParticleSystem>("ParticleSystem");
  // Visibility and ButtonTaps are not registered as components either; their Install functions run
  // right here.
  Visibility::Install();
  ButtonTaps::Install();
  ComponentTypes::Register<RectTransform>("RectTransform");
  ComponentTypes::Register<Text>("Text");
  ComponentTypes::Register<Image>("Image");
  ComponentTypes::Register<Button>("Button");
  ComponentTypes::Register<CanvasGroup>("CanvasGroup");
  ComponentTypes::Register<Scrollbar>("Scrollbar");
  ComponentTypes::Register<ScrollRect>("ScrollRect");
  ComponentTypes::Register<GridLayout>("GridLayout");
  ComponentTypes::Register<Animation>("Animation");
  ComponentTypes::Register<Animator>("Animator");
  // "BoxCollider2D" is a class of its own beside "BoxCollider" above, so the suffix matters in
  // content.
  ComponentTypes::Register<BoxCollider2D>("BoxCollider2D");
  ComponentTypes::Register<CircleCollider2D>("CircleCollider2D");
  ComponentTypes::Register<PolygonCollider2D>("PolygonCollider2D");
  ComponentTypes::Register<EdgeCollider2D>("EdgeCollider2D");
  ComponentTypes::Register<Rigidbody2D>("Rigidbody2D");
}

}  // namespace engine
