"""The text table's keys for the form generators: a generator writes a label's Chinese, as the
screen reads it today, and the template gets the key of the row of assets/Config/System/Text.txt
that holds that Chinese (and its English). A text without a row stays a literal, which
--check-content reports when a player would read it.
"""
import os

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Config", "System", "Text.txt")


def _rows():
    with open(TABLE, encoding="utf-8") as f:
        lines = [line.rstrip("\r\n") for line in f if line.strip("\r\n")]
    header = lines[2].split("\t")
    key, zh = header.index("Key"), header.index("zh")
    by_text = {}
    for line in lines[3:]:
        if line.startswith("//"):
            continue
        cells = line.split("\t")
        text = cells[zh].replace("\\n", "\n")
        # The first template row (UI_...) holding the words, else the first row: the same words
        # may also be a text the code makes, or another label's (named with keyed()).
        earlier = by_text.get(text)
        if earlier is None or (cells[key].startswith("UI_") and not earlier.startswith("UI_")):
            by_text[text] = cells[key]
    return by_text


_BY_TEXT = _rows()


class keyed(str):
    """A label named by its key, where the same Chinese means another thing elsewhere (战斗失败:
    the settlement's "Defeat" and the statistics' "Battles lost")."""


def label(text):
    """The Text component's member for a label reading `text`: its key, or the literal."""
    if isinstance(text, keyed):
        return {"key": str(text)}
    key = _BY_TEXT.get(text)
    return {"key": key} if key else {"text": text}
