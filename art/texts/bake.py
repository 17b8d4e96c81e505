"""Bakes the texts in this folder's .toml files into the game's translation table."""

import re
import sys
import tomllib
from pathlib import Path
from xml.etree import ElementTree

SOURCES = Path(__file__).resolve().parent
TABLE = SOURCES.parents[1] / "assets" / "Info" / "TranslationDATAS.xml"

# The key a language has in the sources, and the name the game asks for it by.
LANGUAGES = {
    "en": "English",
    "zh": "Chinese",
    "es": "Spanish",
    "pt": "Portuguese",
    "fr": "French",
    "de": "German",
}


def text_faults(text, placeholder):
    if not isinstance(text, str) or not text.strip():
        yield "is missing"
        return
    # Mission goals are saved with the daily challenges, in a list that is split at this sign.
    if "~" in text:
        yield 'contains "~"'
    # The game replaces every match, also one inside another number.
    if placeholder and [n for n in re.findall(r"\d+", text) if placeholder in n] != [placeholder]:
        yield f'must contain the placeholder "{placeholder}" exactly once'
    # Wrapped lines may end at a blank, and a number at the end of one reads as if it had no noun.
    if placeholder and re.search(rf"(?<!\d){placeholder} ", text):
        yield f'must tie the placeholder "{placeholder}" to the word after it with a no-break space'


def entry_faults(entry):
    for key in sorted(entry.keys() - LANGUAGES.keys() - {"placeholder"}):
        yield f'unknown key "{key}"'
    for key, language in LANGUAGES.items():
        for fault in text_faults(entry.get(key), entry.get("placeholder")):
            yield f"the {language} text {fault}"


def read_sources():
    """Returns the entries by text id, and a line for everything that is wrong with them."""
    entries, faults = {}, []
    for source in sorted(SOURCES.glob("*.toml")):
        try:
            found = tomllib.loads(source.read_text(encoding="utf-8"))
        except tomllib.TOMLDecodeError as error:
            faults.append(f"{source.name}: {error}")
            continue
        for text_id, entry in found.items():
            if text_id in entries:
                faults.append(f"{source.name}: {text_id}: another file has this id too")
            faults += [f"{source.name}: {text_id}: {fault}" for fault in entry_faults(entry)]
            entries[text_id] = entry
    return entries, faults


def write_table(entries):
    root = ElementTree.Element("Languages")
    for key, language in LANGUAGES.items():
        section = ElementTree.SubElement(root, language)
        for text_id, entry in entries.items():
            ElementTree.SubElement(section, "string", name=text_id).text = entry[key]
    ElementTree.indent(root)
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_bytes(ElementTree.tostring(root, encoding="utf-8", xml_declaration=True) + b"\n")


def main():
    entries, faults = read_sources()
    if faults:
        sys.exit("\n".join(faults))
    write_table(entries)
    print(f"{len(entries)} texts in {len(LANGUAGES)} languages")


if __name__ == "__main__":
    main()
