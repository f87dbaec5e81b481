#!/usr/bin/env python3
"""Turns the program's translation file into the page's texts.js at build time, and checks that
every text the page asks for is in it.

The window's texts are Russian in its source, with the English in the .ts file that lupdate keeps;
the page looks a text up by the same two keys, its context and its Russian source, so both faces
speak with one voice. texts.js is a classic script (it also serves the message shown when the
page's modules cannot load, from disk say) that sets globalThis.contourNavTexts to
{"en": {context: {source: translation}}}; a translation with plural forms is a list of them.

The page's JavaScript and HTML name their texts as tr('context', 'source') calls and as elements
with data-tr="context" whose text is the source (or data-tr-label="context" beside an aria-label),
and the generated vocabulary.js names its texts as {"c": context, "s": source}; a name missing
from the .ts file, or one without an English translation, fails the build with the place that
names it.

Usage: texts_module.py TS_FILE OUT_JS PAGE_FILE...
"""

import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

# tr('context', 'source'...) in the page's modules: single-quoted literals without escapes but \'.
TR_CALL = re.compile(r"""\btr\(\s*'([^']+)'\s*,\s*'((?:[^'\\]|\\.)*)'""")
# <tag ... data-tr="context" ...>source< in the page's HTML, and an accessible name:
# <tag ... aria-label="source" ... data-tr-label="context" ...>.
DATA_TR = re.compile(r"""<[^>]*\bdata-tr="([^"]+)"[^>]*>([^<]+)<""")
DATA_TR_LABEL = re.compile(r"""<[^>]*\baria-label="([^"]+)"[^>]*\bdata-tr-label="([^"]+)"[^>]*>""")
# {"c":"context","s":"source"} in the vocabulary module, JSON strings.
VOCABULARY_TEXT = re.compile(r'\{"c":("(?:[^"\\]|\\.)*"),"s":("(?:[^"\\]|\\.)*")\}')


def read_translations(ts_path):
    """{context: {source: translation or [plural forms]}} of every finished English text."""
    texts = {}
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                  "obsolete"):
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")]
            value = forms if forms else (translation.text or "")
            if value:
                texts.setdefault(name, {})[message.findtext("source")] = value
    return texts


def named_texts(path):
    """(line, context, source) of every text that `path` names."""
    text = path.read_text(encoding="utf-8")
    line = lambda match: text.count("\n", 0, match.start()) + 1
    if path.suffix != ".html":
        for match in TR_CALL.finditer(text):
            yield line(match), match.group(1), match.group(2).replace("\\'", "'")
        for match in VOCABULARY_TEXT.finditer(text):
            yield line(match), json.loads(match.group(1)), json.loads(match.group(2))
        return
    for match in TR_CALL.finditer(text):
        yield line(match), match.group(1), match.group(2).replace("\\'", "'")
    for match in DATA_TR.finditer(text):
        yield line(match), match.group(1), " ".join(match.group(2).split())
    for match in DATA_TR_LABEL.finditer(text):
        yield line(match), match.group(2), " ".join(match.group(1).split())


def main():
    ts_path, out_path, pages = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3:]
    texts = read_translations(ts_path)
    missing = [f"{page}:{line}: no English for {context} \"{source}\" in {ts_path.name}"
               for page in map(pathlib.Path, pages)
               for line, context, source in named_texts(page)
               if source not in texts.get(context, {})]
    if missing:
        sys.exit("\n".join(missing))
    body = json.dumps({"en": texts}, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
    out_path.write_text(
        f"// Made at build time from {ts_path.name}; edit that file (through lupdate), not this.\n"
        f"globalThis.contourNavTexts = {body};\n", encoding="utf-8")


if __name__ == "__main__":
    main()
