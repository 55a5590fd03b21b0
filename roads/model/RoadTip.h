#pragma once
// The road tip of the current drawing, as the module's editor reactor closes it.

// Deletes the current document's road tip, when it has one, and leaves its entry null.
void RemoveRoadTipWindow();
