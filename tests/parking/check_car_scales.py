# Cars in the stalls of every parking style. A stall is a rectangle u x v whose long side lies at the style's
# angle to its side of the lot; the car stands at the stall's centre, turned along the stall's longer side, and
# its scale is the diagonal of the stall's box over the diagonal of the box of the car turned the same way
# (the trial car is measured turned, as it will stand). With the car's body 4.8 x 1.8 the box of the car turned
# by r is (4.8|cos r| + 1.8|sin r|) x (4.8|sin r| + 1.8|cos r|).
#
# The scales by hand (P, B, A from the stall table; π = 3.1415926):
#   平行前进停车     u = B = 3.3, v = P - A/2 = 7.5, r = 0:          hypot(7.5, 3.3) / hypot(4.8, 1.8) = 1.5984
#   30度前进停车     u = P sin 30 = 3.3, v = u / tan 60 + (B - u / sin 60) / sin 30 = 6.4842, r = 30:   1.4772
#   45度前进停车     u = 4.7 sin 45 = 3.3234, v = u + (6.9 - u / sin 45) / sin 45 = 6.4347, r = 45:
#                    at 45 degrees both boxes are squares, the scale is (u + v) / (4.8 + 1.8) = 1.4785
#   45度交叉前进停车 u = 4.7 sin 45 = 3.3234, v = sqrt(2) 5.8 - u / 2 = 6.5407, r = 45: (u + v) / 6.6 = 1.4946
#   60度前进停车     u = 3.8 sin 60 = 3.2909, v = u / tan 30 + (7.3 - u / sin 30) / sin 60 = 6.5293, r = 60:
#                    box 6.1147 x 7.3 over 3.9588 x 5.0569                                            = 1.4828
#   60度后退停车     the same stall                                                                   = 1.4828
#   90度前进停车     u = P = 3.3, v = B = 6.5, r = 90: hypot(3.3, 6.5) / hypot(4.8, 1.8)              = 1.4220
#   90度后退停车     the same stall                                                                   = 1.4220
#   大型车类Ⅱ (kind 3 but parallel):
#   平行后退发车     u = B = 3.5, v = P - A/2 = 10.95, r = 0                                          = 2.2425
#   30度前进发车     u = 7.0 sin 30 = 3.5, v = (7.6 - u cos 30) / sin 30 = 9.1378                    = 1.9143
#   45度前进发车     u = 4.95 sin 45 = 3.5002, v = (9.0 - u cos 45) / sin 45 = 9.2277                 = 1.9285
#   60度前进发车     u = 4.0 sin 60 = 3.4641, v = (9.75 - u cos 60) / sin 60 = 9.2583                 = 1.9277
#   90度前进发车     u = 3.5, v = 9.2                                                                 = 1.9201
# Measured unturned, the angled styles would be 25 to 29% larger (1.8506, 1.9035, 1.9242, 1.8576).
import math
import sys

import ezdxf

from lot_groups import group_members

SCALES = [1.5984, 1.4772, 1.4785, 1.4946, 1.4828, 1.4828, 1.4220, 1.4220,
          2.2425, 1.9143, 1.9285, 1.9277, 1.9201]

run = sys.argv[1]
doc = ezdxf.readfile(run + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"


def car_box_diagonal(r):
    c, s = abs(math.cos(r)), abs(math.sin(r))
    return math.hypot(4.8 * c + 1.8 * s, 4.8 * s + 1.8 * c)


def stall_x(group):
    return min(p[0] for e in group if e.dxftype() == "LWPOLYLINE" for p in e.get_points())


lots = sorted(group_members(doc, run + "/out.dxf"), key=stall_x)
assert len(lots) == len(SCALES), len(lots)
for lot, want in zip(lots, SCALES):
    stalls = [e for e in lot if e.dxftype() == "LWPOLYLINE" and e.closed]
    cars = [e for e in lot if e.dxftype() == "INSERT"]
    assert stalls and len(cars) == len(stalls), (stall_x(lot), len(stalls), len(cars))
    for i, e in enumerate(lot):
        if not (e.dxftype() == "LWPOLYLINE" and e.closed):
            continue
        car = lot[i + 1]
        assert car.dxftype() == "INSERT" and car.dxf.name == "小汽车01", car
        v = [(p[0], p[1]) for p in e.get_points()]
        long_first = math.dist(v[0], v[1]) >= math.dist(v[1], v[2])
        a, b = (v[0], v[1]) if long_first else (v[1], v[2])
        rotation = math.atan2(b[1] - a[1], b[0] - a[0]) % (2 * math.pi)
        xs, ys = [p[0] for p in v], [p[1] for p in v]
        scale = math.hypot(max(xs) - min(xs), max(ys) - min(ys)) / car_box_diagonal(rotation)
        centre = ((v[0][0] + v[2][0]) / 2, (v[0][1] + v[2][1]) / 2)
        assert math.dist(centre, (car.dxf.insert[0], car.dxf.insert[1])) < 1e-6, (centre, car.dxf.insert)
        turn = (math.radians(car.dxf.rotation) - rotation + math.pi) % (2 * math.pi) - math.pi
        assert abs(turn) < 1e-6, (car.dxf.rotation, rotation)
        assert abs(car.dxf.xscale - scale) < 1e-6 and abs(car.dxf.yscale - scale) < 1e-6, (car.dxf.xscale, scale)
        assert abs(car.dxf.xscale - want) < 5e-5, (stall_x(lot), car.dxf.xscale, want)
print("ok")
