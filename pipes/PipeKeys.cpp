/*
 * Defines the application names and record keys under which pipe data is stored; changing a text
 * leaves records already saved in drawings unreadable.
 */
#include "pipes/PipeKeys.h"

const ACHAR* const TarvoPipe_XdName::Pipe = L"管线";
const ACHAR* const TarvoPipe_XdName::PipeVertex = L"管线顶点";

const ACHAR* const TarvoPipe_Pipe::Pipe = L"是";
const ACHAR* const TarvoPipe_Pipe::PipeName = L"管线名称";
const ACHAR* const TarvoPipe_Pipe::PipeCode = L"管线代号";
const ACHAR* const TarvoPipe_Pipe::PipeCN = L"公称通径";
const ACHAR* const TarvoPipe_Pipe::PipeOCN = L"最大外径";
const ACHAR* const TarvoPipe_Pipe::PipeMark = L"管线说明";

// The same text as TarvoPipe_Pipe::Pipe, kept apart by the application name.
const ACHAR* const TarvoPipe_PipeVertex::Vertex = L"是";
const ACHAR* const TarvoPipe_PipeVertex::VertexNo = L"顶点编号";
const ACHAR* const TarvoPipe_PipeVertex::VertexEle = L"顶点标高";
