#pragma once
// The arithmetic of tree replacement: the replacement block's name and the scale that gives the new tree the
// old one's size.
#include "ui/cstring.h"

// The block name chosen in the library when there is one; else the path's last part (the whole path without a
// backslash), trimmed, without its last four characters when it is longer than three.
CString ReplacementBlockName(const CString& chosenName, const CString& path);
// The uniform size of scale that makes the new tree's extents diagonal the old one's times the factor: old
// diagonal x the old X scale's size / new diagonal x factor; the signs of the old factors (a mirror) are the
// caller's to keep. False when the new diagonal is zero or the scale would not be positive.
bool ReplacedTreeScale(double oldDiagonal, double oldXScale, double newDiagonal, double factor, double& scale);
