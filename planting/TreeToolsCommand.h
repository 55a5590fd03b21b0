#pragma once
// The tree tools: FINDTREE (find the references of a block and zoom to them
// one by one), INPUTATTROFTREE (name a tree on every reference of its block)
// and SCALETREESIZE (scale trees to a typed crown diameter). A tree is any
// reference of a named block.

// FINDTREE: prints its title and shows CDlgFindTree.
void CmdFindTree();
// INPUTATTROFTREE: picks a tree and asks its name, until Esc or a pick finds no tree.
void CmdInputAttrOfTree();
// SCALETREESIZE: scales the selected trees to the crown diameter typed, as often as the user likes, each keeping
// its mirrors; trees on a locked layer are left out of the selection, and a line says how many trees could not be
// scaled (no width to measure, or a scale refused).
void CmdScaleTreeSize();

// The uniform scale that gives a tree the crown diameter: scale × diameter / width, where width is the tree's X
// extent at that scale; the scale unchanged when the width is none (a tree without extents cannot be sized).
double ScaleForCrownDiameter(double diameter, double scale, double width);
