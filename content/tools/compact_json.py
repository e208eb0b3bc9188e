"""The JSON layout every content generator writes: short lists of numbers and small flat objects
stay on one line, so the committed output reads (and diffs) like hand-written content."""
import json


def dumps(node, indent=0, small=5):
    """node as JSON; a flat object of at most `small` keys is written on one line."""
    pad = "  " * indent
    if isinstance(node, dict):
        simple = all(not isinstance(v, (dict, list)) or
                     (isinstance(v, list) and all(isinstance(x, (int, float)) for x in v)) for v in node.values())
        if simple and len(node) <= small:
            return "{" + ", ".join("%s: %s" % (json.dumps(k), dumps(v, 0, small)) for k, v in node.items()) + "}"
        items = ['%s  %s: %s' % (pad, json.dumps(k), dumps(v, indent + 1, small)) for k, v in node.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(node, list):
        if all(isinstance(v, (int, float)) for v in node):
            return "[" + ", ".join(json.dumps(v) for v in node) + "]"
        if not node:
            return "[]"
        items = [pad + "  " + dumps(v, indent + 1, small) for v in node]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(node)
