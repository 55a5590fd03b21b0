#pragma once
// The table maker's imports: a table of a Word document, a worksheet of an Excel workbook or a table of a
// catalogue, chosen by the user and laid into the grid. Every failure leaves the grid as it was.
class CDlgNewTable;

void ImportWordTable(CDlgNewTable& maker);
void ImportExcelTable(CDlgNewTable& maker);
void ImportAccessTable(CDlgNewTable& maker);
