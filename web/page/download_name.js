// The name a map file is downloaded under, made so that the browser keeps it exactly: the page
// shows and remembers the name the file will really have, and a name the browser would refuse
// never reaches it.
//
// Chromium cancels a download whose name is longer than 244 bytes of UTF-8 (its temporary name
// adds ".crdownload" within the file system's 255), and changes some characters of the name:
// path and shell marks (/ \ : * ? " < > |), control and format characters and noncharacters
// become "_", as does a leading "~"; leading and trailing dots are dropped, leading and trailing
// spaces become "_". The page makes these changes itself (dropping the spaces at the ends with the
// dots) and cuts the name to kMaxNameBytes, so the browser has nothing left to change.

// [Units: bytes of UTF-8] the longest name, suffix included: well inside what browsers keep.
export const kMaxNameBytes = 200;
const kSuffix = '.dat';
// Characters the browser would replace; a lone surrogate (which no file name can hold) with them.
const kReplaced = /[/\\:*?"<>|\p{Cc}\p{Cf}\p{Noncharacter_Code_Point}\p{Cs}]/gu;
const kTypedSuffix = /\.[^./\\]+$/;
const encoder = new TextEncoder();

function utf8Length(text) {
  return encoder.encode(text).length;
}

// The longest start of `text` with at most `bytes` bytes of UTF-8, ending between two characters.
function cutToBytes(text, bytes) {
  let used = 0;
  let end = 0;
  for (const character of text) {
    used += utf8Length(character);
    if (used > bytes) break;
    end += character.length;
  }
  return text.slice(0, end);
}

// No dots or spaces at either end: the browser would drop or replace them.
function trimEnds(name) {
  return name.replace(/^[.\s]+/u, '').replace(/[.\s]+$/u, '');
}

// The file name for what the user typed ("name.dat" when no suffix is typed), or null when
// nothing of it is left to name a file.
export function downloadName(typed) {
  let name = trimEnds(typed.replace(kReplaced, '_'));
  if (name.startsWith('~')) name = `_${name.slice(1)}`;
  if (name === '') return null;
  const typedSuffix = kTypedSuffix.exec(name)?.[0];
  const suffix = typedSuffix ?? kSuffix;
  const stem = typedSuffix ? name.slice(0, -typedSuffix.length) : name;
  if (utf8Length(stem) + utf8Length(suffix) <= kMaxNameBytes) return stem + suffix;
  const room = kMaxNameBytes - utf8Length(suffix);
  // A suffix that leaves no room for the name is cut with it.
  const cut = room > 0 ? cutToBytes(stem, room) + suffix : cutToBytes(stem + suffix, kMaxNameBytes);
  return trimEnds(cut) || null;
}
