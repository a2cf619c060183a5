#include "engine/ui/Widget.h"

namespace Valdrenne::Engine {

void Widget::OnDisable() {
    // The rectangle may be gone already when the whole object is being destroyed.
    if (AnchoredRect* rect = Object()->GetComponent<AnchoredRect>()) {
        rect->Invalidate();
    }
}

} // namespace Valdrenne::Engine
