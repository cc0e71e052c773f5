// A button's tab record: its selector, its tab id and its four neighbours, the focus mark and where the layout put it.
#pragma once

#include <optional>
#include <string>

#include "QIMExtensions/QIMCommon/TabType.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

// Attached to every layout button as its user object; a node is a navigable button exactly when
// its user object is a TabIndex. A tab id of 0 means "no neighbour".
class TabIndex : public engine::Ref {
public:
    // A record without a name: GetName() gives null.
    TabIndex();
    // Copies the name; a null name makes a record without a name.
    explicit TabIndex(const char* name);
    explicit TabIndex(const std::string& name);
    // The same, handed to the autorelease pool.
    static TabIndex* create(const std::string& name);

    int GetId() const { return mTabIndices[kTabTypeId]; }
    void SetId(int id) { mTabIndices[kTabTypeId] = id; }
    void SetTabIndex(int id) { SetId(id); }
    // Own id, up and down.
    void SetTabIndex(int id, int up, int down);
    // One slot; a type outside 0..4 changes nothing.
    void SetTabIndex(int value, TabType type);
    // The tab file's order (id, up, down, left, right), which differs from the storage order.
    void SetTabIndex(int id, int up, int down, int left, int right);
    // The value of one slot (0 for a type outside 0..4).
    int GetIndex(int type) const;

    // The selector copy, or null for a record made without a name.
    const char* GetName() const { return mName ? mName->c_str() : nullptr; }

    bool IsHovered() const { return mHovered; }
    void SetHovered(bool hovered) { mHovered = hovered; }

    void SetInitialButtonPosition(const engine::Point& position) { mInitialButtonPosition = position; }
    const engine::Point& GetInitialButtonPosition() const { return mInitialButtonPosition; }

private:
    int mTabIndices[kTabTypeCount] = {0, 0, 0, 0, 0};
    bool mHovered = false;
    std::optional<std::string> mName;
    engine::Point mInitialButtonPosition;
};
