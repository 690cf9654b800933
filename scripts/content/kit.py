"""Small helpers that build the JSON of scene objects, so that content reads as layout."""
import json
import os
import sys

# Where content is written: assets/, or another folder for the content check.
ASSETS = os.environ.get("RAVELBROOK_CONTENT_OUT") or os.path.join(os.path.dirname(__file__), "..",
                                                                   "..", "assets")


def _pose(o, pos, rot, scale, active):
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = list(pos)
    if rot is not None:
        o["rotation"] = rot
    if scale is not None:
        o["scale"] = scale if isinstance(scale, (int, float)) else list(scale)


def obj(name, pos=None, comps=None, children=None, active=True, rot=None, scale=None, tag=None,
        layer=None, **extra):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    _pose(o, pos, rot, scale, active)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    o.update(extra)
    return o


def inst(template, name=None, pos=None, rot=None, scale=None, sets=None, active=True, **extra):
    o = {"template": template}
    if name:
        o["name"] = name
    _pose(o, pos, rot, scale, active)
    if sets:
        o["set"] = sets
    o.update(extra)
    return o


def comp(type_, **fields):
    c = {"type": type_}
    c.update(fields)
    return c


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


# Each file is written by one script only: kind/name -> the script that wrote it.
written = {}
current_script = os.path.basename(sys.argv[0]) if sys.argv and sys.argv[0] else "?"


def write(kind, name, data):
    key = os.path.join(kind, name)
    owner = written.setdefault(key, current_script)
    if owner != current_script:
        sys.exit("content: %s.json is written by both %s and %s" % (key, owner, current_script))
    path = os.path.join(ASSETS, kind, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# ---- UI pieces (canvas units of the 1920 x 1080 reference)

def rect(w, h, pivot=None):
    r = comp("UIRect", size=[w, h])
    if pivot:
        r["pivot"] = list(pivot)
    return r


def image(picture, w, h, color=None, raycast=False, sliced=False, **fields):
    c = comp("Image", picture=picture, raycastTarget=raycast, **fields)
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    return [rect(w, h), c]


def text(name, pos, content, size=48, w=600, h=80, color=None, align="Center", outline=0,
         active=True):
    t = comp("Text", text=content, fontSize=size, alignment=align, raycastTarget=False)
    if color:
        t["color"] = color
    if outline:
        t["outline"] = outline
        t["outlineColor"] = [0.15, 0.1, 0.05, 1]
    return obj(name, pos, [rect(w, h), t], active=active)


def button(name, pos, target, operation, picture="ButtonGreen", w=320, h=110, label=None,
           icon=None, label_size=44, children=None, extra_comps=None, bindings=None):
    kids = []
    if icon:
        kids.append(obj("Icon", (0, 0), image(icon, min(w, h) * 0.62, min(w, h) * 0.62)))
    if label:
        kids.append(text("Label", (0, 4), label, size=label_size, w=w - 20, h=h - 10,
                         color=[1, 1, 1, 1], outline=3))
    if children:
        kids.extend(children)
    binds = bindings if bindings is not None else [{"target": target, "operation": operation}]
    face = comp("Image", picture=picture)
    if picture.startswith("Button") and picture != "ButtonRound":
        face["imageType"] = "Sliced"
    comps = [rect(w, h), face,
             comp("Button", onClick=binds, clickSound="ClickSound")]
    if extra_comps:
        comps.extend(extra_comps)
    return obj(name, pos, comps, kids)
