// A source file of the fixture project; its name says whether the filter keeps it.
