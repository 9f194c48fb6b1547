/*
 * Follows one pointer on the canvas in JavaScript and passes its presses, moves and lift to the
 * stored sink through an exported C function.
 */
#include "platform/web/page_pointer.h"

#include <emscripten.h>

#include <utility>

namespace {

web::PointerSink& Sink() {
  static web::PointerSink sink;
  return sink;
}

// Also lets the page's sound start: browsers allow audio only after a
// gesture, and a press is one.
EM_JS(void, InstallPointerListeners, (), {
  var canvas = Module['canvas'];
  canvas.style.touchAction = 'none';
  var followed = null;
  function Send(pressed, e) {
    var rect = canvas.getBoundingClientRect();
    // Scales from displayed size to buffer size: on a canvas 1080 pixels wide shown 360 wide, a
    // point 90 from the left becomes 90 * 1080 / 360 = 270.
    var x = (e.clientX - rect.left) * canvas.width / rect.width;
    var y = (e.clientY - rect.top) * canvas.height / rect.height;
    _corvalle_web_pointer(pressed, x, y);
  }
  canvas.addEventListener('pointerdown', function(e) {
    if (followed !== null || !e.isPrimary) return;
    followed = e.pointerId;
    // Capture throws if the pointer is no longer active; the press is still sent then.
    try { canvas.setPointerCapture(e.pointerId); } catch (ignored) {}
    if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx.state === 'suspended')
      AL.currentCtx.audioCtx.resume();
    Send(1, e);
    e.preventDefault();
  });
  canvas.addEventListener('pointermove', function(e) {
    if (e.pointerId === followed) Send(1, e);
  });
  function Lift(e) {
    // A cancelled pointer ends here too, so the game gets its release and the next pointer down
    // can be followed.
    if (e.pointerId !== followed) return;
    followed = null;
    Send(0, e);
  }
  canvas.addEventListener('pointerup', Lift);
  canvas.addEventListener('pointercancel', Lift);
  canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
});

}  // namespace

// Only the JavaScript above calls this, so it is marked to be kept and exported; C linkage gives
// it the plain name used there.
extern "C" EMSCRIPTEN_KEEPALIVE void corvalle_web_pointer(int pressed, double x, double y) {
  if (Sink()) Sink()(pressed != 0, x, y);
}

namespace web {

void ListenToPointer(PointerSink sink) {
  // The sink is stored before the listeners exist, so the first event already has a receiver.
  Sink() = std::move(sink);
  InstallPointerListeners();
}

}  // namespace web
