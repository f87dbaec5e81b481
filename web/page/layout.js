// The page's layout on screens too small for the client area at its own size beside the route
// player: the player's panel narrows (down to kMinPanelWidth) to stay beside it, and beyond that
// (a laptop at 1280 x 720 and ratio 1.5 is 853 x 480 CSS px) the client area (the map's image
// and the window's panel over its right edge) is scaled down as a whole so that it and the
// player's panel fit the screen side by side, without scrolling. The scale is a whole number of
// device pixels per image pixel where that costs at most a sixth of the size, so the picture
// stays exact; otherwise the picture is smoothed, as whole device pixels would drop grid lines
// unevenly. At the client area's own size nothing changes (style.css places it), and on a
// screen narrower than the client area the page keeps style.css's phone layout.
const kImageWidth = 800;  // [Units: CSS px] the client area at its own size
const kImageHeight = 590;
const kPanelWidth = 272;  // the route player's panel
const kGap = 8;
const kMinScale = 0.4;
// [Units: CSS px] the narrowest the player's panel gets beside the client area at its own size
// before the client area is scaled instead.
const kMinPanelWidth = 170;

const byId = (id) => document.getElementById(id);

// The scale that fits `width` x `height` CSS px of room, snapped to whole device pixels per image
// pixel when that keeps at least 5/6 of it.
export function fittingScale(width, height, ratio) {
  const fit = Math.min(1, (width - kGap - kPanelWidth) / kImageWidth, height / kImageHeight);
  if (fit >= 1) return 1;
  const devicePx = fit * ratio;
  const whole = Math.floor(devicePx);
  const scale = whole >= 1 && whole / devicePx >= 5 / 6 ? whole / ratio : fit;
  return Math.max(kMinScale, scale);
}

export function place() {
  const root = document.documentElement;
  const editor = byId('MapEditor');
  // As style.css decides it: by the screen's width, not the page's (which a phone widens to
  // whatever is wider than the screen).
  const narrow = matchMedia('(max-width: 815px)').matches;
  const bar = byId('pageBar').getBoundingClientRect().height + 4;
  const status = byId('statusLine').getBoundingClientRect().height +
                 byId('dropLine').getBoundingClientRect().height + 8;
  const width = innerWidth - 16;
  const height = innerHeight - 16 - bar - status;
  // Beside the client area at its own size, the player's panel as wide as the room allows; the
  // client area keeps its size while it shows whole (the line under it may need a scroll).
  const room = Math.min(kPanelWidth, width - kImageWidth - kGap);
  const ownSize = narrow || (room >= kMinPanelWidth && innerHeight - 8 - bar >= kImageHeight);
  const scale = ownSize ? 1 : fittingScale(width, height, devicePixelRatio);
  const scaled = scale < 1;
  root.classList.toggle('sideBySide', !narrow);
  root.classList.toggle('scaledMap', scaled);
  root.style.setProperty('--map-scale', String(scale));
  root.style.setProperty('--panel-width', `${scaled || narrow ? kPanelWidth : room}px`);
  editor.style.width = scaled ? `${kImageWidth * scale}px` : '';
  editor.style.height = scaled ? `${kImageHeight * scale}px` : '';
  const whole = Number.isInteger(Math.round(scale * devicePixelRatio * 1e6) / 1e6);
  byId('MapView').classList.toggle('smoothed', scaled && !whole);
}

// Places the page now and again whenever the screen's size or ratio changes.
export function followScreen() {
  place();
  addEventListener('resize', place);
}
