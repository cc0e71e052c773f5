// The five slots of a button's tab record: its own tab id and its neighbours above, left, below and right.
#pragma once

// Unscoped on purpose: the focus operations and the key handler pass plain directions (1 to 4).
enum TabType {
    kTabTypeId = 0,
    kTabTypeUp = 1,
    kTabTypeLeft = 2,
    kTabTypeDown = 3,
    kTabTypeRight = 4,
};

inline constexpr int kTabTypeCount = 5;
