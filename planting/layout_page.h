#pragma once
// What the pages of the tree layout dialog share: a template of labelled
// number fields, one under the other, without caption, and the drawing's
// unit, which decides the lengths they offer.
#include <initializer_list>
#include <utility>

#include "win/base_types.h"

struct LayoutPageField {
  UINT id;
  const wchar_t* label;
};

// Registers the child page `id` holding the fields in this order.
void AddLayoutPageTemplate(HINSTANCE module, UINT id, std::initializer_list<LayoutPageField> fields);

// Whether the drawing's scale record marks a millimetre drawing.
bool IsMillimetreDrawing();
