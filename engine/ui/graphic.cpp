/*
 * Finds a graphic's area by looking up the RectTransform on its own object at each call.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/rect_transform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace eng
