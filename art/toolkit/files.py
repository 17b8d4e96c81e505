"""Writes baked files under assets/, touching only those whose bytes change."""

import io
import json
import re
from pathlib import Path

import numpy as np

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def write_bytes(name, data):
    path = ASSETS / name
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def plain(value):
    """Ready for JSON: lists in place of arrays, and numbers rounded to five places."""
    if isinstance(value, dict):
        return {key: plain(item) for key, item in value.items()}
    if isinstance(value, (list, tuple, np.ndarray)):
        return [plain(item) for item in value]
    if isinstance(value, (float, np.floating)):
        return round(float(value), 5) + 0.0
    return value.item() if isinstance(value, np.generic) else value


def write_json(name, value):
    text = json.dumps(plain(value), indent=1)
    text = re.sub(r"\[\n[-+\d.e,\s]+\]", lambda numbers: "[" + " ".join(numbers[0][1:-1].split()) + "]", text)
    write_bytes(name, (text + "\n").encode())


def write_material(resource, **keys):
    write_json(resource + ".material.json", keys)


def write_object(resource, **keys):
    write_json(resource + ".object.json", keys)


def write_picture(resource, image):
    data = io.BytesIO()
    image.save(data, "PNG", optimize=True)
    write_bytes(resource + ".png", data.getvalue())
