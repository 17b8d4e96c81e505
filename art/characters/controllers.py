"""The animator controllers: which clip answers to which of the game's values, and the events sent back."""

from enum import IntEnum

from .clips import CLIPS
from .clips.moves import JUMP_LANDS, SLIDE_ENDS, STRIDE_SECONDS

CLIPS_PATH = "Animations/people"


class Wanted(IntEnum):
    """The game's Human_Animation_Types."""
    IDLE = 0
    RUN = 1
    JUMP = 2
    SLIDE = 3
    PICK = 4
    GAME_OVER = 5
    HIT = 7
    PIT = 8
    RIGHT_KICK = 9
    LEFT_LANE = 10
    RIGHT_LANE = 11
    LEFT_KICK = 12
    THROW = 13
    ATTACKED = 14
    U_TURN = 15
    LEVEL_UP = 16
    TOSS_BAG = 17
    WALK = 18
    PEEK = 23
    SUCCESS = 24
    TAUNT = 25
    PUNCH = 26
    HIGH_KICK = 27
    LEG_SWEEP = 28
    GRAB = 29
    SURRENDER = 30
    GIVE_UP = 31


class Event(IntEnum):
    """The codes that EndOfAnimCheck receives."""
    RUN_OVER = 1
    MOVE_OVER = 2
    BOTTLE_RELEASED = 3
    BAG_PICKED = 4
    BLOW_OVER = 5
    BAG_RELEASED = 6
    BAG_GRABBED = 24
    ROBBERY_OVER = 25
    FOOTSTEP = 50


def state(clip, *events, **keys):
    """Events are (seconds, code); negative seconds count back from the clip's end."""
    length = CLIPS[clip].length
    entry = {"clip": clip, "loop": CLIPS[clip].loops, **keys}
    if events:
        entry["events"] = [{"time": seconds % length / length, "code": code} for seconds, code in events]
    return entry


def ending_with(code, clip):
    return state(clip, (-0.04, code))


def after(states, source, target, blend=0.1):
    """Leaves a state once its last event is out, whatever the game wants by then. A move that is asked
    for again in that very frame thus starts afresh instead of sticking on its last pose."""
    events = states[source].get("events", [{"time": 0.85}])
    return {"from": [source], "to": target, "exitTime": min(events[-1]["time"] + 0.01, 0.99), "blend": blend}


def switch(parameter):
    """Makes transitions that wait for a value of this parameter."""
    def on(value, sources, target, blend=0.1):
        sources = sources if sources == "*" else [source for source in sources if source != target]
        return {"from": sources, "to": target, "when": {parameter: value}, "blend": blend}

    return on


def controller(parameters, *layers):
    return {"clips": CLIPS_PATH, "parameters": parameters,
            "layers": [{"default": next(iter(states)), "states": states, "transitions": transitions}
                       for states, transitions in layers]}


JUMP = state("jump", (JUMP_LANDS, Event.MOVE_OVER))
SLIDE = state("slide", (SLIDE_ENDS, Event.MOVE_OVER))


def _hero():
    """The game plays many of these states by name, a frame before "AnimState" catches up, and stands a
    fallen hero up without changing it. So no transition here starts from any state at all."""
    footsteps = (0.03, Event.FOOTSTEP), (0.03 + STRIDE_SECONDS / 2, Event.FOOTSTEP)
    states = {
        "Idle": state("idle"),
        "IdleToRun": state("set_off"),
        "Running": state("run", *footsteps),
        "RunBlend": state("run"),
        "Walking": state("walk", *footsteps),
        "LeftLaneShift": state("step_left"),
        "RightLaneShift": state("step_right"),
        "Jump": JUMP,
        "Sliding": SLIDE,
        "Pick": ending_with(Event.MOVE_OVER, "pick"),
        "Kick": ending_with(Event.MOVE_OVER, "kick_right"),
        "Leftkick": ending_with(Event.MOVE_OVER, "kick_left"),
        "Throw": state("throw", (0.19, Event.BOTTLE_RELEASED)),
        "Trip": ending_with(Event.RUN_OVER, "trip"),
        "PitFall": ending_with(Event.RUN_OVER, "plunge"),
        "FallBack": ending_with(Event.RUN_OVER, "fall_back"),
        "360SpinDeath": ending_with(Event.RUN_OVER, "spin_out"),
        "RunToStop": ending_with(Event.RUN_OVER, "bump"),
        "MissionSuccess": ending_with(Event.RUN_OVER, "celebrate"),
        "looser": state("give_up"),
    }
    running = ["Running", "RunBlend", "LeftLaneShift", "RightLaneShift"]
    moves = {Wanted.JUMP: "Jump", Wanted.SLIDE: "Sliding", Wanted.PICK: "Pick", Wanted.RIGHT_KICK: "Kick",
             Wanted.LEFT_KICK: "Leftkick", Wanted.THROW: "Throw"}
    endings = {Wanted.GAME_OVER: "Trip", Wanted.PIT: "PitFall", Wanted.HIT: "RunToStop",
               Wanted.SUCCESS: "MissionSuccess", Wanted.GIVE_UP: "looser"}
    under_way = running + list(moves.values())
    on = switch("AnimState")
    transitions = [
        *(on(value, under_way, target, 0.06) for value, target in endings.items()),
        *(on(value, ["IdleToRun", *under_way], target, 0.06) for value, target in moves.items()),
        # A lane change in the middle of a jump or a slide does not cut it short.
        on(Wanted.LEFT_LANE, ["IdleToRun", *running], "LeftLaneShift", 0.05),
        on(Wanted.RIGHT_LANE, ["IdleToRun", *running], "RightLaneShift", 0.05),
        on(Wanted.WALK, running, "Walking", 0.2),
        on(Wanted.IDLE, ["Running", "Walking"], "Idle", 0.2),
        on(Wanted.RUN, ["Idle", "Walking"], "Running", 0.12),
        *(after(states, source, "Running", 0.08) for source in under_way[1:] + ["IdleToRun"] if source != "Throw"),
        {"from": ["Throw"], "to": "Running", "exitTime": 0.9, "blend": 0.1},
    ]
    arms = {"Free": {}, "GameOverHit": state("collar", (0.4, Event.BLOW_OVER))}
    return controller({"AnimState": 0}, (states, transitions), (arms, [after(arms, "GameOverHit", "Free", 0.2)]))


def _robber():
    by_value = {
        Wanted.IDLE: ("Idle", state("idle")),
        Wanted.RUN: ("Running", state("flee")),
        Wanted.JUMP: ("Jump", JUMP),
        Wanted.SLIDE: ("Sliding", SLIDE),
        Wanted.PICK: ("Pick", state("scoop_bag", (0.3, Event.BAG_PICKED))),
        Wanted.GAME_OVER: ("Caught", ending_with(Event.RUN_OVER, "tumble")),
        Wanted.ATTACKED: ("Attacked", ending_with(Event.BLOW_OVER, "stagger")),
        Wanted.U_TURN: ("UTurn", ending_with(Event.BLOW_OVER, "turn_back")),
        Wanted.LEVEL_UP: ("Dazed", state("dazed")),
        Wanted.TOSS_BAG: ("TossBag", state("toss_bag", (0.4, Event.BAG_RELEASED))),
        Wanted.WALK: ("Sneaking", state("sneak")),
        Wanted.GRAB: ("Grab", state("grab", (0.4, Event.BAG_GRABBED), (-0.04, Event.ROBBERY_OVER))),
        Wanted.SURRENDER: ("Surrender", state("surrender")),
    }
    states = dict(by_value.values())
    # Only its own event frees the robber from a U-turn, so nothing but a catch may cut it short. Once he
    # is down he stays down, although the game asks for the fall again while the hero celebrates.
    free = [name for name in states if name != "UTurn"]
    sources = {"Caught": [name for name in states if name not in ("Dazed", "TossBag")],
               "Dazed": [name for name in free if name != "TossBag"]}
    on = switch("AnimState")
    transitions = [on(value, sources.get(name, free), name, 0.08) for value, (name, _) in by_value.items()]
    transitions += [after(states, source, "Running") for source in ("Jump", "Sliding", "Pick")]
    transitions.append(on(Wanted.LEVEL_UP, ["TossBag"], "Dazed") | {"exitTime": 0.95})
    return controller({"AnimState": 0}, (states, transitions))


def _attacker():
    """The blows loop, as the game may ask for the same one twice running."""
    by_value = {
        Wanted.IDLE: ("Idle", state("idle")),
        Wanted.RUN: ("Running", state("run")),
        Wanted.JUMP: ("Jump", JUMP),
        Wanted.SLIDE: ("Sliding", SLIDE),
        Wanted.PEEK: ("Peek", state("peek")),
        Wanted.TAUNT: ("Taunt", state("taunt")),
        Wanted.PUNCH: ("Punch", ending_with(Event.MOVE_OVER, "punch")),
        Wanted.RIGHT_KICK: ("Kick", ending_with(Event.MOVE_OVER, "front_kick")),
        Wanted.HIGH_KICK: ("UpperKick", ending_with(Event.MOVE_OVER, "high_kick")),
        Wanted.LEG_SWEEP: ("LegSweep", ending_with(Event.MOVE_OVER, "leg_sweep")),
    }
    states = dict(by_value.values())
    on = switch("SurpriseAIstate")
    transitions = [on(value, "*", name, 0.08) for value, (name, _) in by_value.items()]
    transitions.append(on(Wanted.THROW, list(states), "Throw", 0.08))
    transitions += [after(states, source, "Running") for source in ("Jump", "Sliding")]
    transitions.append({"from": ["Throw"], "to": "Gloat", "exitTime": 0.95, "blend": 0.2})
    states |= {"Throw": state("hurl", (0.31, Event.BOTTLE_RELEASED)), "Gloat": state("gloat")}
    return controller({"SurpriseAIstate": 0}, (states, transitions))


def _heroine():
    states = {"Idle": state("chat"), "Robbed": state("startle"), "CallForHelp": state("call_for_help")}
    on = switch("GirlState")
    return controller({"GirlState": 0}, (states, [on(Wanted.ATTACKED, ["Idle"], "Robbed"),
                                                  on(Wanted.IDLE, "*", "Idle", 0.2),
                                                  after(states, "Robbed", "CallForHelp")]))


def _result_screen():
    on = switch("Isgameover")
    return controller({"Isgameover": 0}, ({"Victory": state("victory"), "Defeat": state("defeat")},
                                          [on(1, "*", "Defeat", 0), on(0, "*", "Victory", 0)]))


def _carousel():
    at_ease = 10
    acts = ["salute", "pirouette", "flex", "quick_draw", "kata"]
    states = {"Idle": state("at_ease")} | {f"Hero{hero}": state(clip, loop=True) for hero, clip in enumerate(acts)}
    on = switch("animate")
    transitions = [on(hero, "*", f"Hero{hero}", 0.2) for hero in range(len(acts))] + [on(at_ease, "*", "Idle", 0.25)]
    return controller({"animate": at_ease}, (states, transitions))


CONTROLLERS = {
    "Controller/Hero": _hero(),
    "Controller/AIPlayerCtrlr": _robber(),
    "Controller/Surprise_playerController": _attacker(),
    "Controller/Heroine": _heroine(),
    "Controller/GUI_Char_Contoller": _result_screen(),
    "Controller/Anim_menu": _carousel(),
}
