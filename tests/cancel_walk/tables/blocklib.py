"""The block library (Vendrix): the browser, its editing dialogs and the category shortcuts, each opening the
browser at its own category with its first block chosen. A block is inserted with 插入 (1038) and then dragged
to its point; Esc there brings the browser back, which the walk then cancels."""

SHORTCUTS = [
    "INSERTARCHSKETCH", "INSERTCISTERN", "INSERTDESKCHAIR", "INSERTEARTHWALL", "INSERTENFANTSTAGE",
    "INSERTFIELDSKETCH", "INSERTFLOWERFRAME", "INSERTLMBONSAI", "INSERTLMCAR", "INSERTLMLAMP", "INSERTLMPERSON",
    "INSERTLMSTONESTACK", "INSERTLMTREE", "INSERTLMVDRAWING", "INSERTNORTHPIN", "INSERTPARTERRE", "INSERTPMBOOTH",
    "INSERTPMCAR", "INSERTPMLAMP", "INSERTPMPERSON", "INSERTPMPLAYGROUND", "INSERTPMTREE", "INSERTPMTREETWO",
    "INSERTPROJECTESTAB", "INSERTRESTBOOTH", "INSERTRILIEVO", "INSERTROADSIGN", "INSERTROCKERY", "INSERTRULESIGN",
    "INSERTSCALE", "INSERTSERVEESTAB", "INSERTSIDESTEP", "INSERTSIGHT", "INSERTSWAIRPLANE", "INSERTSWAMUSEMENTPARK",
    "INSERTSWBOAT", "INSERTSWBOOTH", "INSERTSWCAR", "INSERTSWLAMP", "INSERTSWPERSON", "INSERTSWTREE",
    "INSERTWINDOWROSE", "INSERTWSTYLEELEMENT", "INSERTYUANROADPLANE", "INSERTYUANROADSPREAD",
    "INSERTZARCHDETAILDRAW", "INSERTZARCHSKETCH", "INSERTZBORDER", "INSERTZCORNICEDETAILDRAW",
    "INSERTZOUTSTRUCTURE", "INSERTZPUMPDETAILDRAW",
]

ROWS = [(name, ["@click 1038", "drag 500,500"]) for name in SHORTCUTS] + [
    ("VENDRIX", ["@dblclick 1035 平面", "@dblclick 1035 平面/园林绿化", "@dblclick 1035 平面/园林绿化/平面车",
                 "@click 1024", "@click 1038", "drag 20000,0"]),
    # A category added under 平面: its name dialog.
    ("VENDRIX", ["@rclick 1035 平面", "@click 4103", "@set 1008 临时"], {"end": "dialog"}),
    # A block entered from a drawing outside the library: the block entry dialog.
    ("VENDRIX", ["@dblclick 1035 平面", "@dblclick 1035 平面/园林绿化", "@tree 1035 平面/园林绿化/花坛", "@click 1036",
                 "@set 1008 凳子"],
     {"end": "dialog"}),
    ("DEFINEVENDRIX", ["@select 1017 立面", "@select 1019 竖向详图", "@click 1",
                       "@tree 1035 立面/竖向详图/道路详图/道路详图乙"], {"end": "dialog"}),
]

NOT_DRIVEN = {}
