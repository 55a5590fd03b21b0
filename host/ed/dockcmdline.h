#pragma once
// The docked command-line window. Characters sent to it as WM_CHAR are typed at the command line as if
// from the keyboard: a blank or a carriage return ends the word typed so far (an Enter when nothing was
// typed), a backspace takes back the last character.
class CWnd;

// The window, created on first use on the calling thread (the main thread).
CWnd* acedGetAcadDockCmdLine();
