#pragma once
// A multiline (MLINE, kept as its file's groups) draws each element of its
// multiline style (MLINESTYLE, kept as its file's groups too: each element's
// offset, colour and linetype) along its vertices, where the multiline's own
// element parameters place it: at each vertex the distance along the
// vertex's miter to the element, then the stretches of the segment that
// start there along which the element is drawn (cut short where its breaks
// are). The style's fill runs between its outermost elements, under them;
// its joints cross the multiline at its vertices (display miters), and its
// caps close its ends (square, round outer arcs and inner arcs, joining the
// elements in pairs from outside in), unless the multiline suppresses them
// or is closed. An element's colour and linetype by layer or by block are
// the multiline's own, and so are the joints' and the square caps'; an arc
// joining two elements is drawn half in each one's colour and linetype.
// Without its style the multiline draws its elements in its own colour and
// linetype, with neither fill, joints nor caps.
class AcDbEntity;
class AcDbProxyGroups;
class AcGiWorldDraw;

void acdbDrawMline(const AcDbEntity& mline, const AcDbProxyGroups& groups, AcGiWorldDraw* wd);
