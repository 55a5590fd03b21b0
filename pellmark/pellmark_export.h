#pragma once
// Pellmark is built with hidden symbols; the classes the modules import are marked with this.
#define PELLMARK_EXPORT __attribute__((visibility("default")))
