// A button's tab record: slots in storage order (id, up, left, down, right), set in the tab file's order.
#include "QIMExtensions/QIMCommon/TabIndex.h"

// Keeps a button's own tab id and its neighbours in one array indexed by TabType. The setters
// write by slot name, so argument order and storage order can differ: SetTabIndex(5, 4, 6, 0, 7)
// stores 5, 4, 0, 6, 7.
TabIndex::TabIndex() = default;

TabIndex::TabIndex(const char* name) {
    // Assigning null to the string would be undefined, so mName stays unset.
    if (name) mName = name;
}

TabIndex::TabIndex(const std::string& name) : mName(name) {}

TabIndex* TabIndex::create(const std::string& name) {
    auto* record = new TabIndex(name);
    record->autorelease();
    return record;
}

// The left and right slots keep their earlier values.
void TabIndex::SetTabIndex(int id, int up, int down) {
    mTabIndices[kTabTypeId] = id;
    mTabIndices[kTabTypeUp] = up;
    mTabIndices[kTabTypeDown] = down;
}

void TabIndex::SetTabIndex(int value, TabType type) {
    if (type < 0 || type >= kTabTypeCount) return;
    mTabIndices[type] = value;
}

void TabIndex::SetTabIndex(int id, int up, int down, int left, int right) {
    mTabIndices[kTabTypeId] = id;
    mTabIndices[kTabTypeUp] = up;
    mTabIndices[kTabTypeDown] = down;
    mTabIndices[kTabTypeLeft] = left;
    mTabIndices[kTabTypeRight] = right;
}

int TabIndex::GetIndex(int type) const {
    // The 0 returned here reads the same as "no neighbour".
    if (type < 0 || type >= kTabTypeCount) return 0;
    return mTabIndices[type];
}
