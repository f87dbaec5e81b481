// The legend as the page shows it: each entry of the shared legend table (phrases/legend.h, read
// through the session) as its mark in its colour, drawn as the map draws it but large enough to
// tell apart, on the free cells' silver, and its text. The route player's panel shows the short
// texts in two columns, the help the long ones.
//
// Marks (LegendMark's numbers): 0 dot, 1 line, 2 ring, 3 stroke, 4 cell, 5 the boundary's angle
// colours as a bar from `color` (angle 0) to `endColor` (65535), 6 cross, 7 outline, 8 trail.
import { phraseText } from './language.js';

const kIconSize = 17;  // [Units: CSS px] a mark's square
const kFreeCell = '#c0c0c0';

// 0x00BBGGRR as a CSS colour.
function css(c) {
  return `rgb(${c & 0xff}, ${c >> 8 & 0xff}, ${c >> 16 & 0xff})`;
}

// A colour between `from` and `to` (0x00BBGGRR), t of the way [Limit: 0..1].
function between(from, to, t) {
  const channel = (shift) => Math.round((from >> shift & 0xff) * (1 - t) + (to >> shift & 0xff) * t);
  return channel(0) | channel(8) << 8 | channel(16) << 16;
}

function drawMark(g, entry, n) {
  const m = n >> 1;
  g.fillStyle = g.strokeStyle = css(entry.color);
  switch (entry.mark) {
    case 0: g.fillRect(m - 2, m - 2, 5, 5); break;
    case 1: g.fillRect(1, m, n - 2, 1); break;
    case 2: g.lineWidth = 1; g.strokeRect(m - 4.5, m - 4.5, 10, 10); break;
    case 3: g.fillRect(m, m - 1, m - 1, 2); break;
    case 4:
      g.fillStyle = '#000';
      g.fillRect(1, 1, n - 2, n - 2);
      g.fillStyle = css(entry.color);
      g.fillRect(2, 2, n - 4, n - 4);
      break;
    case 5:
      for (let x = 1; x < n - 1; ++x) {
        g.fillStyle = css(between(entry.color, entry.endColor, (x - 1) / (n - 3)));
        g.fillRect(x, m - 2, 1, 5);
      }
      break;
    case 6:
      g.lineWidth = 1.5;
      g.beginPath();
      g.moveTo(2, 2); g.lineTo(n - 2, n - 2);
      g.moveTo(2, n - 2); g.lineTo(n - 2, 2);
      g.stroke();
      break;
    case 7: g.lineWidth = 2; g.strokeRect(3, 3, n - 6, n - 6); break;
    default:
      for (let x = 1; x < n - 1; ++x) g.fillRect(x, x < m ? m + 3 : 3, 1, 1);
      break;
  }
}

// The entry's mark on its square, sharp at any device pixel ratio.
export function legendIcon(entry) {
  const icon = document.createElement('canvas');
  const ratio = Math.max(1, Math.round(globalThis.devicePixelRatio || 1));
  icon.width = icon.height = kIconSize * ratio;
  icon.style.width = icon.style.height = `${kIconSize}px`;
  const g = icon.getContext('2d');
  g.scale(ratio, ratio);
  g.fillStyle = kFreeCell;
  g.fillRect(0, 0, kIconSize, kIconSize);
  drawMark(g, entry, kIconSize);
  icon.setAttribute('aria-hidden', 'true');
  return icon;
}

// Rows of `entries` in `container` (mark and text); returns setTexts(), which says the texts
// (`which`: 'short' or 'long') in the current language.
export function fillLegend(container, entries, which) {
  const texts = [];
  for (const entry of entries) {
    const row = document.createElement('div');
    const text = document.createElement('span');
    row.append(legendIcon(entry), text);
    container.append(row);
    texts.push([text, entry[which]]);
  }
  return () => {
    for (const [text, phrase] of texts) text.textContent = phraseText(phrase);
  };
}
