/*
 * Lists the toolkit's component types for registration, in a single function that has no state of
 * its own.
 */
#include "engine/ui/UiTypes.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LogViewer.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/Slider.h"

namespace Valdrenne::Engine {

// The list is alphabetical and does not follow inheritance: `PagedView` comes before `ScrollView`,
// from which it derives. A new component type needs a line here and its header above.
void RegisterUiTypes() {
    RegisterComponent<AnchoredRect>();
    RegisterComponent<Canvas>();
    RegisterComponent<CanvasGroup>();
    RegisterComponent<ColumnLayout>();
    RegisterComponent<GridLayout>();
    RegisterComponent<Image>();
    RegisterComponent<InputField>();
    RegisterComponent<Label>();
    RegisterComponent<ListRow>();
    RegisterComponent<ListView>();
    RegisterComponent<LogViewer>();
    RegisterComponent<Mask>();
    RegisterComponent<PagedView>();
    RegisterComponent<RawImage>();
    RegisterComponent<RowLayout>();
    RegisterComponent<ScrollView>();
    RegisterComponent<Slider>();
}

} // namespace Valdrenne::Engine
