-- The tables of a block-library catalogue (平面, 立面, 三维). Blocks belong to
-- a level-2 category by its name (类型), level-2 categories to a level-1
-- category by its ID (关联号). The indexes serve the browser's lookups: the
-- level-2 categories of one level-1 category and the blocks of one category.
CREATE TABLE 一级关联 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 名称 TEXT);
CREATE TABLE 二级关联 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 名称 TEXT, 关联号 INTEGER);
CREATE TABLE DwgSld (ID INTEGER PRIMARY KEY AUTOINCREMENT, 类型 TEXT, 名称 TEXT, Dwg文件 TEXT, Sld文件 TEXT);
CREATE INDEX 一级关联_名称 ON 一级关联 (名称);
CREATE INDEX 二级关联_关联号 ON 二级关联 (关联号, 名称);
CREATE INDEX DwgSld_类型 ON DwgSld (类型);
