// A page that a learning-management system has launched: its run-time data model, for SCORM 1.2 or 2004,
// and the wrapper through which the application reaches it. It is as strict as the standards are.

var lms = null;

function startAttempt(version, learnerName, learnerID, launchData) {
    const is2004 = version === "2004";
    const pick = (in12, in2004) => is2004 ? in2004 : in12;
    const readOnly = value => ({ value: value, readOnly: true });
    const text = limit => ({ value: "", accepts: value => value.length <= limit });
    const oneOf = (words, value) => ({ value: value, accepts: value => words.includes(value) });
    const score = () => ({ value: "", accepts: value => /^-?\d+(\.\d+)?$/.test(value) && (is2004 || (value >= 0 && value <= 100)) });
    const status = () => is2004 ? oneOf(["completed", "incomplete", "not attempted", "unknown"], "unknown")
                                : oneOf(["passed", "completed", "failed", "incomplete", "browsed"], "not attempted");
    const timePattern = pick(/^\d{2,4}:[0-5]\d:[0-5]\d(\.\d\d?)?$/, /^PT(?=\d)(\d+H)?(\d+M)?(\d+(\.\d\d?)?S)?$/);

    const names = {
        name: pick("cmi.core.student_name", "cmi.learner_name"),
        id: pick("cmi.core.student_id", "cmi.learner_id"),
        language: pick("cmi.student_preference.language", "cmi.learner_preference.language"),
        entry: pick("cmi.core.entry", "cmi.entry"),
        location: pick("cmi.core.lesson_location", "cmi.location"),
        status: pick("cmi.core.lesson_status", "cmi.completion_status"),
        score: pick("cmi.core.score.raw", "cmi.score.raw"),
        time: pick("cmi.core.session_time", "cmi.session_time"),
        exit: pick("cmi.core.exit", "cmi.exit"),
        suspendData: "cmi.suspend_data",
        launchData: "cmi.launch_data",
        count: "cmi.objectives._count",
    };
    const objectiveStatus = pick("status", "completion_status");

    const elements = {};
    elements[names.name] = readOnly(learnerName);
    elements[names.id] = readOnly(learnerID);
    elements[names.language] = text(250);
    elements[names.entry] = readOnly("ab-initio");
    elements[names.location] = text(pick(255, 1000));
    elements[names.status] = status();
    elements[names.score] = score();
    elements[names.time] = { value: "", writeOnly: true, accepts: value => timePattern.test(value) };
    elements[names.exit] = { value: "", writeOnly: true,
                             accepts: value => ["time-out", "suspend", "logout", ""].concat(pick([], ["normal"])).includes(value) };
    elements[names.suspendData] = text(pick(4096, 64000));
    elements[names.launchData] = readOnly(launchData);
    elements[names.count] = readOnly("0");

    /// An objective comes into being when the id of the next free index is set.
    function addObjective(element) {
        const prefix = "cmi.objectives." + elements[names.count].value + ".";
        if (element !== prefix + "id")
            return;
        elements[element] = { value: "", accepts: value => /^\S{1,255}$/.test(value) };
        elements[prefix + objectiveStatus] = status();
        elements[prefix + "score.raw"] = score();
        elements[names.count].value = String(Number(elements[names.count].value) + 1);
    }

    function outcome(code, description, answer) {
        lms.lastError = code;
        if (code !== 0)
            lms.errors.push(code + " " + description);
        return answer;
    }
    const succeed = answer => outcome(0, "", answer);
    const refuse = (code, description) => outcome(code, description, "false");
    /// 2004 has a code for each call before the session, and the next one for that call after it.
    const outOfSession = code2004 => pick(301, lms.state === "new" ? code2004 : code2004 + 1);

    lms = {
        version: version,
        state: "new",
        lastError: 0,
        errors: [],
        traces: [],
        /// "init", "get", "set" or "quit", for a system that is having a bad day.
        refused: [],

        init() {
            if (lms.refused.includes("init"))
                return refuse(pick(101, 102), "init");
            if (lms.state !== "new")
                return refuse(pick(101, lms.state === "running" ? 103 : 104), "init");
            lms.state = "running";
            return succeed("true");
        },
        get(element) {
            if (lms.state !== "running")
                return outcome(outOfSession(122), element, "");
            if (lms.refused.includes("get"))
                return outcome(pick(101, 301), element, "");
            if (!elements[element])
                return outcome(pick(201, 401), element, "");
            return elements[element].writeOnly ? outcome(pick(404, 405), element, "") : succeed(elements[element].value);
        },
        set(element, value) {
            if (lms.state !== "running")
                return refuse(outOfSession(132), element);
            if (lms.refused.includes("set"))
                return refuse(pick(101, 351), element);
            addObjective(element);
            if (!elements[element])
                return refuse(pick(201, element.startsWith("cmi.objectives.") ? 408 : 401), element);
            if (elements[element].readOnly)
                return refuse(pick(403, 404), element);
            if (typeof value !== "string" || !elements[element].accepts(value))
                return refuse(pick(405, 406), element);
            elements[element].value = value;
            return succeed("true");
        },
        /// What the data model held at each commit, by the keys of `names`.
        commits: [],
        commit() {
            if (lms.state !== "running")
                return refuse(outOfSession(142), "commit");
            const record = {};
            Object.keys(names).forEach(name => { record[name] = lms.peek(name); });
            lms.commits.push(record);
            return succeed("true");
        },
        finish() {
            if (lms.state !== "running")
                return refuse(outOfSession(112), "quit");
            if (lms.refused.includes("quit"))
                return refuse(pick(101, 111), "quit");
            lms.state = "ended";
            return succeed("true");
        },

        // For tests, which go by the keys of `names` and need no session.
        peek: name => elements[names[name]].value,
        poke(name, value) { elements[names[name]].value = value; },
        objectives: () => Array.from({ length: Number(lms.peek("count")) }, (_, index) =>
            ["id", objectiveStatus, "score.raw"].map(field => elements["cmi.objectives." + index + "." + field].value).join(" ")),
        resume() {
            lms.state = "new";
            lms.poke("entry", "resume");
            lms.poke("exit", "");
            lms.poke("time", "");
        },
    };
}

var harrowby = {
    SCORM: {
        isAvailable: () => true,
        init: () => lms.init(),
        lmsVersion: () => lms.version,
        get: element => lms.get(element),
        set: (element, value) => lms.set(element, value),
        save: () => lms.commit(),
        quit: () => lms.finish(),
        debug: {
            getCode: () => lms.lastError,
            getInfo: code => "Refused with " + code,
        },
    },
    UTILS: {
        trace: message => { lms.traces.push(message); },
    },
};
