#pragma once
// Every drawing database of the process, for work that reaches all of them
// (a class that joins or leaves the class dictionary).
#include <vector>

class AcDbDatabase;

std::vector<AcDbDatabase*> korvelAllDatabases();
