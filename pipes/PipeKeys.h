#pragma once
// The names of the pipe records, so that other code can name the keys: the
// two xdata applications, the keys of a pipe and those of a pipe vertex.
#include "ui/cstring.h"

struct TarvoPipe_XdName {
  static const ACHAR* const Pipe;
  static const ACHAR* const PipeVertex;
};

struct TarvoPipe_Pipe {
  static const ACHAR* const Pipe;
  static const ACHAR* const PipeName;
  static const ACHAR* const PipeCode;
  static const ACHAR* const PipeCN;
  static const ACHAR* const PipeOCN;
  static const ACHAR* const PipeMark;
};

struct TarvoPipe_PipeVertex {
  static const ACHAR* const Vertex;
  static const ACHAR* const VertexNo;
  static const ACHAR* const VertexEle;
};
