#pragma once

#include "Platform/Ui/Fwd.h"

namespace Platform::Ui {

// The layout pass. Marking a rectangle finds the outermost layout group around it that
// is enabled all the way up and queues that root for the frame's UI pass; an immediate
// rebuild runs the pass at once. A pass computes the elements' sizes children first and
// sets widths parents first, then the same for heights.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Every layout below `rect` (deepest first), then rect's own: for trees where a
    // nested layout sits under objects with no layout of their own, which a plain
    // rebuild does not descend into.
    static void ForceRebuildLayoutImmediateRecursive(RectTransform& rect);
};

}  // namespace Platform::Ui
