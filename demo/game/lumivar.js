// Lumivar · 星落之夜: catch falling stars and crystals in a moon bowl, dodge meteors.
// Positions are kept as fractions of the view so a resize never moves the game about.
"use strict";

(function () {
  var canvas = document.getElementById("sky");
  var context = canvas.getContext("2d");

  var LIVES = 3;
  var BEST_KEY = "lumivar.best";
  var KINDS = {
    star: { points: 10, radius: 11, speed: 0.22, colour: "#ffd98a", glow: "rgba(255, 210, 120, 0.9)" },
    crystal: { points: 50, radius: 12, speed: 0.32, colour: "#8ee8ff", glow: "rgba(120, 226, 255, 0.95)" },
    meteor: { points: 0, radius: 13, speed: 0.36, colour: "#ff7a4a", glow: "rgba(255, 110, 60, 0.9)" }
  };

  var view = { width: 0, height: 0, unit: 1 };
  var backdrop = makeBackdrop(140);
  var keys = { left: false, right: false };
  var game = {
    state: "title", // title, playing, paused, over
    score: 0,
    best: readBest(),
    lives: LIVES,
    elapsed: 0,
    spawnClock: 0,
    bowlX: 0.5,
    pointerX: null,
    falling: [],
    sparks: [],
    labels: []
  };

  function readBest() {
    try {
      return Number(localStorage.getItem(BEST_KEY)) || 0;
    } catch (error) {
      return 0; // storage may be disabled for local pages
    }
  }

  function saveBest() {
    try {
      localStorage.setItem(BEST_KEY, String(game.best));
    } catch (error) {
      // keeping the best score only for this session is fine
    }
  }

  function makeBackdrop(count) {
    var stars = [];
    var seed = 7;
    function next() {
      seed = (seed * 16807) % 2147483647;
      return seed / 2147483647;
    }
    for (var i = 0; i < count; i++) {
      stars.push({ x: next(), y: next() * 0.8, size: 0.4 + next() * 1.4, phase: next() * Math.PI * 2 });
    }
    return stars;
  }

  function resize() {
    var ratio = window.devicePixelRatio || 1;
    view.width = window.innerWidth;
    view.height = window.innerHeight;
    view.unit = Math.max(0.6, Math.min(view.width, view.height) / 600);
    canvas.width = Math.round(view.width * ratio);
    canvas.height = Math.round(view.height * ratio);
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
  }

  function level() {
    return 1 + Math.floor(game.score / 200);
  }

  function bowlHalfWidth() {
    return 46 * view.unit;
  }

  function bowlTop() {
    return view.height - 62 * view.unit;
  }

  function startGame() {
    game.state = "playing";
    game.score = 0;
    game.lives = LIVES;
    game.elapsed = 0;
    game.spawnClock = 0;
    game.falling = [];
    game.sparks = [];
    game.labels = [];
    canvas.focus();
  }

  function togglePause() {
    if (game.state === "playing") {
      game.state = "paused";
    } else if (game.state === "paused") {
      game.state = "playing";
    }
  }

  function spawn() {
    var roll = Math.random();
    var meteorChance = Math.min(0.28, 0.08 + level() * 0.025);
    var kind = roll < meteorChance ? "meteor" : roll < meteorChance + 0.12 ? "crystal" : "star";
    game.falling.push({
      kind: kind,
      x: 0.06 + Math.random() * 0.88,
      y: -0.05,
      drift: (Math.random() - 0.5) * 0.04,
      spin: Math.random() * Math.PI * 2
    });
  }

  function burst(x, y, colour, amount) {
    for (var i = 0; i < amount; i++) {
      var angle = Math.random() * Math.PI * 2;
      var speed = 60 + Math.random() * 160;
      game.sparks.push({
        x: x, y: y, vx: Math.cos(angle) * speed, vy: Math.sin(angle) * speed - 60,
        life: 0.6 + Math.random() * 0.4, colour: colour
      });
    }
  }

  function label(x, y, text, colour) {
    game.labels.push({ x: x, y: y, text: text, colour: colour, life: 1 });
  }

  function loseLife(x, y) {
    game.lives -= 1;
    burst(x, y, "#ff7a4a", 24);
    if (game.lives <= 0) {
      game.state = "over";
      if (game.score > game.best) {
        game.best = game.score;
        saveBest();
      }
    }
  }

  function update(seconds) {
    updateEffects(seconds);
    if (game.state !== "playing") {
      return;
    }
    game.elapsed += seconds;

    var step = 0.9 * seconds;
    if (keys.left) { game.bowlX -= step; game.pointerX = null; }
    if (keys.right) { game.bowlX += step; game.pointerX = null; }
    if (game.pointerX !== null) {
      game.bowlX += (game.pointerX - game.bowlX) * Math.min(1, seconds * 14);
    }
    var margin = bowlHalfWidth() / Math.max(1, view.width);
    game.bowlX = Math.min(1 - margin, Math.max(margin, game.bowlX));

    game.spawnClock -= seconds;
    if (game.spawnClock <= 0) {
      spawn();
      game.spawnClock = Math.max(0.28, 1.05 - level() * 0.08) * (0.7 + Math.random() * 0.6);
    }

    var pace = 1 + (level() - 1) * 0.12;
    var bowlLeft = game.bowlX * view.width - bowlHalfWidth();
    var bowlRight = game.bowlX * view.width + bowlHalfWidth();
    var catchLine = bowlTop() / view.height;
    var kept = [];
    for (var i = 0; i < game.falling.length && game.state === "playing"; i++) {
      var item = game.falling[i];
      var kind = KINDS[item.kind];
      var before = item.y;
      item.y += kind.speed * pace * seconds;
      item.x += item.drift * seconds;
      item.spin += seconds * 2;
      var px = item.x * view.width;
      if (before < catchLine && item.y >= catchLine && px >= bowlLeft && px <= bowlRight) {
        caught(item, px, bowlTop());
        continue;
      }
      if (item.y > 1.05) {
        if (item.kind === "star") {
          loseLife(px, view.height - 10);
        }
        continue;
      }
      kept.push(item);
    }
    game.falling = game.state === "playing" ? kept : [];
  }

  function caught(item, x, y) {
    var kind = KINDS[item.kind];
    if (item.kind === "meteor") {
      label(x, y - 20, "-1", "#ff9a70");
      loseLife(x, y);
      return;
    }
    game.score += kind.points;
    burst(x, y, kind.colour, item.kind === "crystal" ? 30 : 14);
    label(x, y - 20, "+" + kind.points, kind.colour);
  }

  function updateEffects(seconds) {
    game.sparks = game.sparks.filter(function (spark) {
      spark.life -= seconds;
      spark.x += spark.vx * seconds;
      spark.y += spark.vy * seconds;
      spark.vy += 320 * seconds;
      return spark.life > 0;
    });
    game.labels = game.labels.filter(function (text) {
      text.life -= seconds;
      text.y -= 40 * seconds;
      return text.life > 0;
    });
  }

  // ----- drawing -------------------------------------------------------------

  function drawSky(time) {
    var sky = context.createLinearGradient(0, 0, 0, view.height);
    sky.addColorStop(0, "#0c1230");
    sky.addColorStop(0.6, "#1a1226");
    sky.addColorStop(1, "#0e0905");
    context.fillStyle = sky;
    context.fillRect(0, 0, view.width, view.height);

    for (var i = 0; i < backdrop.length; i++) {
      var star = backdrop[i];
      context.globalAlpha = 0.45 + 0.45 * Math.sin(time * 1.6 + star.phase);
      context.fillStyle = "#dbe9ff";
      context.beginPath();
      context.arc(star.x * view.width, star.y * view.height, star.size, 0, Math.PI * 2);
      context.fill();
    }
    context.globalAlpha = 1;

    var moonX = view.width * 0.82;
    var moonY = view.height * 0.2;
    var moonRadius = 54 * view.unit;
    var halo = context.createRadialGradient(moonX, moonY, moonRadius * 0.8, moonX, moonY, moonRadius * 3);
    halo.addColorStop(0, "rgba(150, 210, 255, 0.35)");
    halo.addColorStop(1, "rgba(150, 210, 255, 0)");
    context.fillStyle = halo;
    context.fillRect(moonX - moonRadius * 3, moonY - moonRadius * 3, moonRadius * 6, moonRadius * 6);
    var face = context.createRadialGradient(moonX - moonRadius * 0.3, moonY - moonRadius * 0.3, 4, moonX, moonY, moonRadius);
    face.addColorStop(0, "#fbfdff");
    face.addColorStop(1, "#9fb0d4");
    context.fillStyle = face;
    context.beginPath();
    context.arc(moonX, moonY, moonRadius, 0, Math.PI * 2);
    context.fill();
    context.save();
    context.clip(); // the night shadow darkens the face only, leaving a crescent
    context.fillStyle = "rgba(16, 20, 46, 0.85)";
    context.beginPath();
    context.arc(moonX + moonRadius * 0.45, moonY - moonRadius * 0.15, moonRadius * 0.92, 0, Math.PI * 2);
    context.fill();
    context.restore();

    drawCrystalRidge();
  }

  function drawCrystalRidge() {
    var base = view.height;
    var step = 70 * view.unit;
    context.fillStyle = "#0a1a2a";
    context.beginPath();
    context.moveTo(0, base);
    for (var x = 0, i = 0; x <= view.width + step; x += step, i++) {
      var height = (18 + ((i * 37) % 5) * 9) * view.unit;
      context.lineTo(x + step * 0.5, base - height);
      context.lineTo(x + step, base - 6 * view.unit);
    }
    context.lineTo(view.width, base);
    context.closePath();
    context.fill();
  }

  function drawStarShape(x, y, radius, spin, points) {
    context.beginPath();
    for (var i = 0; i < points * 2; i++) {
      var angle = spin + (Math.PI * i) / points;
      var reach = i % 2 === 0 ? radius : radius * 0.45;
      context.lineTo(x + Math.cos(angle) * reach, y + Math.sin(angle) * reach);
    }
    context.closePath();
  }

  function drawFalling() {
    for (var i = 0; i < game.falling.length; i++) {
      var item = game.falling[i];
      var kind = KINDS[item.kind];
      var x = item.x * view.width;
      var y = item.y * view.height;
      var radius = kind.radius * view.unit;
      context.shadowColor = kind.glow;
      context.shadowBlur = 16 * view.unit;
      context.fillStyle = kind.colour;
      if (item.kind === "star") {
        drawStarShape(x, y, radius, item.spin, 5);
        context.fill();
      } else if (item.kind === "crystal") {
        context.beginPath();
        context.moveTo(x, y - radius * 1.4);
        context.lineTo(x + radius * 0.7, y);
        context.lineTo(x, y + radius * 1.1);
        context.lineTo(x - radius * 0.7, y);
        context.closePath();
        context.fill();
        context.shadowBlur = 0;
        context.fillStyle = "rgba(255, 255, 255, 0.6)";
        context.beginPath();
        context.moveTo(x, y - radius * 1.4);
        context.lineTo(x - radius * 0.7, y);
        context.lineTo(x, y);
        context.closePath();
        context.fill();
      } else {
        var tail = context.createLinearGradient(x, y - radius * 5, x, y);
        tail.addColorStop(0, "rgba(255, 110, 60, 0)");
        tail.addColorStop(1, "rgba(255, 140, 80, 0.8)");
        context.fillStyle = tail;
        context.beginPath();
        context.moveTo(x - radius * 0.6, y);
        context.lineTo(x, y - radius * 5);
        context.lineTo(x + radius * 0.6, y);
        context.closePath();
        context.fill();
        context.fillStyle = kind.colour;
        context.beginPath();
        context.arc(x, y, radius * 0.8, 0, Math.PI * 2);
        context.fill();
      }
      context.shadowBlur = 0;
    }
  }

  function drawBowl() {
    var x = game.bowlX * view.width;
    var top = bowlTop();
    var half = bowlHalfWidth();
    var depth = 26 * view.unit;
    context.shadowColor = "rgba(120, 226, 255, 0.8)";
    context.shadowBlur = 18 * view.unit;
    var metal = context.createLinearGradient(0, top, 0, top + depth);
    metal.addColorStop(0, "#fff0bf");
    metal.addColorStop(0.45, "#e4b45c");
    metal.addColorStop(0.55, "#a8702a");
    metal.addColorStop(1, "#f2c978");
    context.fillStyle = metal;
    context.beginPath();
    context.moveTo(x - half, top);
    context.quadraticCurveTo(x, top + depth * 2, x + half, top);
    context.lineTo(x + half * 0.8, top);
    context.quadraticCurveTo(x, top + depth * 1.4, x - half * 0.8, top);
    context.closePath();
    context.fill();
    context.shadowBlur = 0;
    context.fillStyle = "#8ee8ff";
    context.beginPath();
    context.arc(x, top + depth * 0.85, 4 * view.unit, 0, Math.PI * 2);
    context.fill();
  }

  function drawEffects() {
    for (var i = 0; i < game.sparks.length; i++) {
      var spark = game.sparks[i];
      context.globalAlpha = Math.max(0, spark.life);
      context.fillStyle = spark.colour;
      context.fillRect(spark.x - 1.5, spark.y - 1.5, 3, 3);
    }
    context.textAlign = "center";
    context.font = "bold " + Math.round(18 * view.unit) + "px sans-serif";
    for (var j = 0; j < game.labels.length; j++) {
      var text = game.labels[j];
      context.globalAlpha = Math.max(0, text.life);
      context.fillStyle = text.colour;
      context.fillText(text.text, text.x, text.y);
    }
    context.globalAlpha = 1;
  }

  function drawHud() {
    var size = Math.round(18 * view.unit);
    context.textAlign = "left";
    context.textBaseline = "top";
    context.font = "bold " + size + "px \"WenQuanYi Micro Hei\", \"Microsoft YaHei\", sans-serif";
    context.fillStyle = "#f6dc9c";
    context.fillText("星尘 " + game.score, 16, 14);
    context.fillStyle = "#9fdcf2";
    context.fillText("最高 " + game.best + "   第 " + level() + " 夜", 16, 14 + size * 1.4);
    for (var i = 0; i < LIVES; i++) {
      context.fillStyle = i < game.lives ? "#8ee8ff" : "rgba(142, 232, 255, 0.2)";
      drawStarShape(view.width - 24 - i * size * 1.5, 14 + size * 0.6, size * 0.55, -Math.PI / 2, 4);
      context.fill();
    }
    context.textBaseline = "alphabetic";
  }

  function drawCard(title, lines) {
    var unit = view.unit;
    context.fillStyle = "rgba(10, 6, 4, 0.72)";
    context.fillRect(0, 0, view.width, view.height);
    context.textAlign = "center";
    context.shadowColor = "rgba(120, 226, 255, 0.8)";
    context.shadowBlur = 20 * unit;
    context.fillStyle = "#f6dc9c";
    context.font = "bold " + Math.round(54 * unit) + "px \"WenQuanYi Micro Hei\", \"Microsoft YaHei\", sans-serif";
    context.fillText(title, view.width / 2, view.height * 0.4);
    context.shadowBlur = 0;
    context.font = Math.round(18 * unit) + "px \"WenQuanYi Micro Hei\", \"Microsoft YaHei\", sans-serif";
    for (var i = 0; i < lines.length; i++) {
      context.fillStyle = i === 0 ? "#9fdcf2" : "#d8c7a4";
      context.fillText(lines[i], view.width / 2, view.height * 0.4 + (44 + i * 30) * unit);
    }
  }

  function drawOverlay() {
    if (game.state === "title") {
      drawCard("星落之夜", [
        "点击或按空格键开始",
        "鼠标或 ← → 方向键移动月晶之碗",
        "接住星星 +10，月晶 +50；躲开红色流星，漏接星星会失去一颗星心",
        "P 或 Esc 暂停"
      ]);
    } else if (game.state === "paused") {
      drawCard("暂停", ["按 P、Esc 或点击继续"]);
    } else if (game.state === "over") {
      drawCard("夜幕落下", ["本局星尘 " + game.score + "   最高 " + game.best, "点击或按空格键再来一局"]);
    }
  }

  function draw(time) {
    drawSky(time);
    drawFalling();
    drawBowl();
    drawEffects();
    if (game.state !== "title") {
      drawHud();
    }
    drawOverlay();
  }

  // ----- input and loop --------------------------------------------------------

  var KEY_ACTIONS = {
    ArrowLeft: "left", a: "left", A: "left",
    ArrowRight: "right", d: "right", D: "right",
    " ": "confirm", Enter: "confirm",
    p: "pause", P: "pause", Escape: "pause"
  };

  window.addEventListener("keydown", function (event) {
    var action = KEY_ACTIONS[event.key];
    if (!action) {
      return; // every other key, F5 and F9 included, keeps its usual meaning
    }
    event.preventDefault();
    if (action === "left" || action === "right") {
      keys[action] = true;
    } else if (action === "confirm") {
      if (game.state === "paused") {
        togglePause();
      } else if (game.state !== "playing") {
        startGame();
      }
    } else if (!event.repeat) {
      togglePause();
    }
  });

  window.addEventListener("keyup", function (event) {
    var action = KEY_ACTIONS[event.key];
    if (action === "left" || action === "right") {
      keys[action] = false;
    }
  });

  canvas.addEventListener("pointermove", function (event) {
    game.pointerX = event.clientX / Math.max(1, view.width);
  });

  canvas.addEventListener("pointerdown", function (event) {
    game.pointerX = event.clientX / Math.max(1, view.width);
    if (game.state === "paused") {
      togglePause();
    } else if (game.state !== "playing") {
      startGame();
    }
  });

  window.addEventListener("blur", function () {
    keys.left = keys.right = false;
    if (game.state === "playing") {
      game.state = "paused";
    }
  });

  document.addEventListener("visibilitychange", function () {
    if (document.hidden && game.state === "playing") {
      game.state = "paused";
    }
  });

  window.addEventListener("resize", resize);

  var lastTime = null;
  function frame(now) {
    var seconds = lastTime === null ? 0 : Math.min(0.05, (now - lastTime) / 1000);
    lastTime = now;
    update(seconds);
    draw(now / 1000);
    window.requestAnimationFrame(frame);
  }

  resize();
  canvas.focus();
  window.requestAnimationFrame(frame);
})();
