"""COMMANDS listed the modules' commands, each with its module and the title its module's table gives it, then
the host's own commands; HELP and ? printed the help; DRAWROAD's dialog printed its draw button 200 and the items
of its lists when it opened, and the button again on @show."""
import re
import sys

log = open(sys.argv[1] + ".log", encoding="utf-8").read()
for name, module, title in (("DRAWROAD", "tarvoRoad.arx", "道路绘制"), ("DRAWFLOWER", "tarvoSoft.arx", "绘制花"),
                            ("DRAWARCH", "tarvoArchitecture.arx", "绘制建构筑"),
                            ("CREATEPOLT", "tarvoPlot.arx", "地块生成")):
    assert re.search(rf"\n{name} +{re.escape(module)} +{title}\n", log), f"{name} not listed as {module} {title}"
host = re.search(r"\n主机命令:(.*)\n", log)
assert host and {"QSAVE", "SAVEAS", "OPEN", "QUIT", "HELP", "COMMANDS", "LINE"} <= set(host.group(1).split()), host
assert log.count("KORVEL 命令行") == 2, "HELP and ? print the help"
opened = log[log.index("[dialog"):log.index("@show 200")]
assert re.search(r"\n  200: \[[^\]]+\]\n", opened), "the draw button is printed as the dialog opens"
assert re.search(r"\n  \d+ items: [^\n]+ \| ", opened), "a list's items are printed as the dialog opens"
shown = log[log.index("@show 200"):log.index("@click 2")]
assert re.search(r"\n  200: \[[^\]]+\]\n", shown), shown
print("ok")
