# The starting drawing of views_foreign.scr (make_drawing.py writes it): a drawing from elsewhere whose saved-views
# record, PLOM/视管理器 in the named-object dictionary, names a line instead of the drawing's view data.
def foreign_views(doc, msp):
    line = msp.add_line((0, 0), (100, 50))
    record = doc.rootdict.add_new_dict("PLOM").add_xrecord("视管理器")
    record.reset([(1, line.dxf.handle)])


MAKERS = {"views_foreign": foreign_views}
