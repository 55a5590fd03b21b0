#!/usr/bin/python3
"""保存 keeps every grid row but the header and the row named 城市建设用地合计, also when a row was added below
that row: the catalogue table 城市建设用地平衡表 holds the twelve rows left and E 水域, in grid order, and the
next run shows them (the village plot E1 does not count in a city row)."""
import os
import sqlite3
import sys

from land_tables import expect, expect_rows, text_rows

run = sys.argv[1]
SAVED = [("R", "居住用地"), ("C", "公共设施用地"), ("C12", "    非市属办公用地"), ("C6", "    教育科研设计用地"),
         ("M", "工业用地"), ("W", "仓储用地"), ("T", "对外交通用地"), ("S", "道路广场用地"), ("U", "市政公共设施用地"),
         ("G", "绿地用地"), ("G1", "    公共绿地用地"), ("D", "特殊用地"), ("E", "水域")]
with sqlite3.connect(os.path.join(run, "install", "Database", "地块类别.db")) as db:
    rows = db.execute("SELECT 地块代号, 地块名称 FROM 城市建设用地平衡表 ORDER BY ID").fetchall()
expect(rows == SAVED, "saved rows %s" % rows)
with open(os.path.join(run, "stdout.txt"), encoding="utf-8") as f:
    expect("保存成功!" in f.read(), "no message of the save")
exported = text_rows(run, "城市建设用地平衡表.txt")
expect([row[:2] for row in exported[1:-1]] == [list(row) for row in SAVED], "next run's rows %s" % exported)
expect_rows([exported[-1]], [["", "城市建设用地合计", "5.0000", "100%", "52.63"]], "total row")
print("ok")
