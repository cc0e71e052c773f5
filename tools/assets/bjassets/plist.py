# Writes property lists (plist XML) in a fixed order, so every run produces the same bytes.
from xml.sax.saxutils import escape


def _value(v, indent):
    pad = "  " * indent
    if isinstance(v, bool):
        return f"{pad}<{'true' if v else 'false'}/>\n"
    if isinstance(v, int):
        return f"{pad}<integer>{v}</integer>\n"
    if isinstance(v, float):
        text = repr(v)
        return f"{pad}<real>{text}</real>\n"
    if isinstance(v, str):
        return f"{pad}<string>{escape(v)}</string>\n"
    if isinstance(v, dict):
        if not v:
            return f"{pad}<dict/>\n"
        out = f"{pad}<dict>\n"
        for k, item in v.items():
            out += f"{pad}  <key>{escape(str(k))}</key>\n"
            out += _value(item, indent + 1)
        return out + f"{pad}</dict>\n"
    if isinstance(v, (list, tuple)):
        out = f"{pad}<array>\n"
        for item in v:
            out += _value(item, indent + 1)
        return out + f"{pad}</array>\n"
    raise TypeError(f"cannot write {type(v)} to a property list")


def dumps(root, comment=None):
    head = '<?xml version="1.0" encoding="UTF-8"?>\n'
    if comment:
        head += f"<!-- {comment} -->\n"
    return head + '<plist version="1.0">\n' + _value(root, 0) + "</plist>\n"


def write(path, root, comment=None):
    import os
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(dumps(root, comment))


def numbered(items):
    """A dict keyed "1".."N" (the layout and animation files' numbering, no gaps)."""
    return {str(i + 1): item for i, item in enumerate(items)}
