-- The planting catalogue 绿化 of the schedules: the tree name shown for each tree block (树木统计), and the extra
-- columns of the tree schedule (树木一览表) and of the nursery-stock schedule (苗木一览表), one record per column
-- in the order the grids show them. The rows name the plan trees of the block library.
CREATE TABLE 树木统计 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 块名 TEXT, 树名 TEXT);
CREATE TABLE 树木一览表 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 项目名称 TEXT);
CREATE TABLE 苗木一览表 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 项目名称 TEXT);
CREATE INDEX 树木统计_块名 ON 树木统计 (块名 COLLATE NOCASE);
INSERT INTO 树木统计 (块名, 树名) VALUES
  ('平面树1甲', '香樟'),
  ('平面树1乙', '银杏'),
  ('平面树2甲', '桂花'),
  ('平面树2乙', '广玉兰');
INSERT INTO 树木一览表 (项目名称) VALUES ('数量');
INSERT INTO 苗木一览表 (项目名称) VALUES ('数量');
