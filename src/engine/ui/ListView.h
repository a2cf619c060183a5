#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"

#include <memory>

namespace Valdrenne::Engine {

/// The base of what an entry of a `ListView` stands for.
struct ListData {
    virtual ~ListData() = default;
};

/// The base of the component on a list's row template.
class ListRow : public Component {
public:
    /// The row is active, and now shows this entry.
    virtual void UpdateData(const std::shared_ptr<ListData>& /*data*/) {}
};

/// An upright list of any length that has rows only for the entries in view. They are copies of the row template,
/// with its name and height, in the order of their entries under a child "Rows" that the list makes.
class ListView final : public ScrollView {
public:
    static void Describe(TypeBuilder<ListView>& type);

    int Count() const { return static_cast<int>(entries_.size()); }
    void Add(std::shared_ptr<ListData> entry);
    void Clear();
    /// Hands the rows in view their entries again.
    void Refresh();
    /// Jumps so that the entry is in the middle, or as near to it as the ends allow.
    void CenterOn(int index);

    void Validate(std::vector<std::string>& faults) const override { OnEndLine.Validate(faults); }

    Ref<ListRow> RowTemplate; ///< Hidden when the list is created.
    float Spacing = 0;
    Insets Padding;
    /// Raised with true when the last entry comes into view, and with false when it leaves.
    WidgetEvent<bool> OnEndLine;

private:
    struct Row {
        Ref<ListRow> View;
        int Index = -1; ///< Of its entry; -1 while it is spare.
    };

    void OnCreate() override;
    void OnAfterFrame() override;

    float RowHeight() const;
    /// From the top of the content.
    float TopOf(int index) const;
    void FitContent();
    void Release(Row& row);
    void ShowEntry(int index);

    std::vector<std::shared_ptr<ListData>> entries_;
    std::vector<Row> rows_;
    bool showsEnd_ = false;
};

} // namespace Valdrenne::Engine
