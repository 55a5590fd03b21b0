"""The workspace shell: the loader (tarvoLoad), the 3D view bar (tarvoThreeDimensional), the command-alias editor
(Tamblin) and the menu bar (KORVELMenuBar). The thickness command is asked for the building at (6000,0)-(6020,10);
the alias editor is closed with an alias typed in but not applied, which must leave the catalogue and acad.pgp as
they were."""

ROWS = [
    ("SETARCHTHICKNESS", ["6010,0", ""]),
    ("PLOMSHORTCUT", ["@select 206 绿化", "@cell 201 2 1 zc"], {"end": "dialog"}),
]

VIEWS = ["WESTNORTHVA", "NORTHVA", "EASTNORTHVA", "WESTVA", "PLANEVA", "EASTVA", "WESTSOUTHVA", "SOUTHVA",
         "EASTSOUTHVA"]
NOT_DRIVEN = {name: "no prompt: it turns the view to its preset at once" for name in VIEWS}
NOT_DRIVEN.update({
    "SHOWCOMPANYINFO": "no prompt: the start-up picture shows and closes by itself after its time",
    "MENUSHIFTSYS": "no prompt: it switches the menu bar to the system's menus at once",
    "MENUSHIFTCAD": "no prompt: it switches the menu bar back to the host's menus at once",
    "OPENPLOMGF": "a desktop program: it opens the maker's web site in the web browser",
    "OPENPLOMHELP": "a desktop program: it opens the help file in the help viewer",
    "OPENPLOMREADME": "a desktop program: it opens the read-me file in a text editor",
    "OPENTEMPLATEDRAWING": "no prompt: it opens the sample drawing of the install folder as a new document",
    "THREEDIMENBAR": "no prompt: it shows the 3D view bar, a docked window whose buttons type the view commands",
    "TRANSTHREEDIMEN": "no prompt: it prints its title and nothing else",
    "KORVELMENU": "no prompt: it shows the docked menu bar at once",
})
