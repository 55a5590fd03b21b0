#pragma once
// Every drawing database of the process, for work that reaches all of them
// (a class that joins or leaves the class dictionary).
#include <vector>

class AcDbDatabase;

std::vector<AcDbDatabase*> korvelAllDatabases();
// Takes a database out of that list, for a process that keeps it to its very
// end as it is: classes that leave no longer turn its objects into proxies.
void korvelKeepAsItIs(AcDbDatabase* db);
